#pragma once

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {
namespace Engine {
class SceneObject;
}

class EntityInstance;
class FXCollectBonusManager;
class IGameStateController;
class ItemsManager;

/// Knows the HUD buttons that rewards fly to, and flies what a consumed board item turns into.
class FXMediator final : public IDisposable {
public:
    FXMediator(ItemsManager& itemsManager, FXCollectBonusManager& fxCollectBonusManager,
               IGameStateController& gameStateController);

    void SetDependency(SceneObject* inventoryButton, SceneObject* mergeButton, SceneObject* inboxButton);

    /// Where a rewarded item flies: the inbox on the board, elsewhere the button that leads there. Null until the
    /// buttons are set.
    SceneObject* MergeItemEndTransform() const;

    void Dispose() override;

private:
    void FlyResource(EntityInstance& item, GameResourceType type, int amount);

    ItemsManager& _itemsManager;
    FXCollectBonusManager& _fxCollectBonusManager;
    IGameStateController& _gameStateController;
    Weak<SceneObject> _toolEndTransform;
    Weak<SceneObject> _mergeItemEndTransformMap;
    Weak<SceneObject> _mergeItemEndTransformMerge;
};

}  // namespace Fernhollow
