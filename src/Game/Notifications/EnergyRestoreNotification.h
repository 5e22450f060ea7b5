/*
 * Splits the energy reminder in two, one class for the moment and one for the condition, both over
 * the same resources manager.
 */
#pragma once

#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

class GameResourcesManager;

/// Fires when the energy is full again.
class EnergyRestoreNotification final : public LocalNotificationBase {
public:
    explicit EnergyRestoreNotification(GameResourcesManager& gameResourcesManager)
        : _gameResourcesManager(gameResourcesManager) {}

    // Empty when the energy doesn't regenerate or has no timer.
    std::optional<DateTime> CalculateTime() const override;

private:
    // Not owned, so the manager must outlive this object.
    GameResourcesManager& _gameResourcesManager;
};

/// Holds while the energy is refilling.
class EnergyRestoreCondition final : public LocalNotificationConditionBase {
public:
    explicit EnergyRestoreCondition(GameResourcesManager& gameResourcesManager)
        : _gameResourcesManager(gameResourcesManager) {}

    // Compares amounts only and doesn't look at the timer.
    bool CheckCondition() const override;

private:
    GameResourcesManager& _gameResourcesManager;
};

}  // namespace Fernhollow
