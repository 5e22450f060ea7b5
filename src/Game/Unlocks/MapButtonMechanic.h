#pragma once

#include "Game/Unlocks/UnlockRule.h"

namespace Fernhollow {

class GameResourcesManager;
class ResourceQuestElement;

/// Brings out the map button when the player first holds enough of a resource.
class MapButtonMechanic final : public UnlockRule {
public:
    void Construct(GameResourcesManager& gameResourcesManager);

    std::string Id() const override { return "MapButton"; }

private:
    friend Description<MapButtonMechanic>;

    bool IsReached() const override;
    void Subscribe() override;
    void Unsubscribe() override;
    void UpdateView() override;

    Ref<ResourceQuestElement> _unlockResource;
    Weak<SceneObject> _mapButton;
    Weak<GameResourcesManager> _gameResourcesManager;
};

}  // namespace Fernhollow
