#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class GameResourcesManager;
class IPlayerLevelProvider;
class MechanicsStatusesManager;

/// The badge of the task button. It follows the player's progress, but has nothing to say about it.
class TaskButtonBadge final : public BaseNotificationBadge {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider, GameResourcesManager& gameResourcesManager,
                   MechanicsStatusesManager& mechanicsStatusesManager);

    std::string Value() const override { return {}; }

private:
    void Subscribe() override;
    void UnSubscribe() override;

    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;
};

}  // namespace Fernhollow
