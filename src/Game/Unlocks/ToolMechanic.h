#pragma once

#include "Game/Unlocks/UnlockRule.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

class GameResourceDiscoveryManager;

/// Opens the bag's tool tab, and a button for it, with the first tool that the player finds.
class ToolMechanic final : public UnlockRule {
public:
    void Construct(GameResourceDiscoveryManager& gameResourceDiscoveryManager);

    std::string Id() const override { return "Tool"; }

private:
    friend Description<ToolMechanic>;

    bool IsReached() const override { return false; }
    void Subscribe() override;
    void Unsubscribe() override;
    void UpdateView() override;
    void HandleResourceDiscovered(GameResourceType type);

    Weak<SceneObject> _inventoryButton;
    Weak<GameResourceDiscoveryManager> _gameResourceDiscoveryManager;
};

}  // namespace Fernhollow
