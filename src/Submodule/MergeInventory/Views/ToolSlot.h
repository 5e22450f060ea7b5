#pragma once

#include "Engine/Scene/SceneObject.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class GameResourceDiscoveryManager;
class GameResourcesManager;
class UIManager;

/// How many of one tool the player has. It stays locked until the first is found.
class ToolSlot final : public Component {
public:
    void Construct(GameResourcesManager& resourcesManager, GameResourceDiscoveryManager& discoveryManager,
                   UIManager& uiManager);

private:
    friend Description<ToolSlot>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void HandleInfoClick();

    Weak<GameResourcesManager> _resourcesManager;
    Weak<GameResourceDiscoveryManager> _discoveryManager;
    Weak<UIManager> _uiManager;

    GameResourceType _type = GameResourceType::None;
    Weak<Image> _icon;
    Weak<Label> _count;
    Weak<Button> _infoBtn;
    Weak<SceneObject> _lockedGO;
};

}  // namespace Fernhollow
