#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class GameResourcesManager;
class IGameStateController;
class IPlayerLevelProvider;
class MechanicsStatusesManager;

/// The place of a task button. It hears of everything that could change the tasks, but neither that nor a tap has any
/// effect yet.
class TaskButtonController final : public Component {
public:
    void Construct(IGameStateController& gameStateController, IPlayerLevelProvider& playerLevelProvider,
                   GameResourcesManager& resourcesManager, MechanicsStatusesManager& mechanicsStatusesManager);

private:
    friend Description<TaskButtonController>;

    void WhenWoken() override;
    void HandleClick() {}
    void UpdateVisibility() {}

    Weak<IGameStateController> _gameStateController;
    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<GameResourcesManager> _resourcesManager;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;

    Weak<SceneObject> _go;
    Weak<Button> _button;
};

}  // namespace Fernhollow
