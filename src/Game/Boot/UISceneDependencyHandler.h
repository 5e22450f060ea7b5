#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class FXCollectBonusManager;
class FXMediator;

/// Tells the flying rewards, which are made before the interface scene, where in it they fly.
class UISceneDependencyHandler final : public Component {
public:
    void Construct(FXCollectBonusManager& fxCollectBonusManager, FXMediator& fxMediator);

private:
    friend Description<UISceneDependencyHandler>;

    Weak<SceneObject> _fxContainer;
    Weak<SceneObject> _inventoryButton;
    Weak<SceneObject> _mergeButton;
    Weak<SceneObject> _inboxButton;
};

}  // namespace Fernhollow
