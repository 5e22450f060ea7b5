#pragma once

#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

class PetsMagicalStateManager;
class PetsManager;

/// Fires when the first need runs low. The argument is the index of one pet, or empty for all of them.
class PetDemandLowNotification final : public LocalNotificationBase {
public:
    explicit PetDemandLowNotification(PetsManager& petsManager) : _petsManager(petsManager) {}

    std::optional<DateTime> CalculateTime() const override;

private:
    PetsManager& _petsManager;
};

/// Holds when some need will run low. The argument is the same.
class PetDemandLowCondition final : public LocalNotificationConditionBase {
public:
    explicit PetDemandLowCondition(PetsManager& petsManager) : _petsManager(petsManager) {}

    bool CheckCondition() const override;

private:
    PetsManager& _petsManager;
};

/// Fires when the first pet turns magical.
class PetMagicalStateNotification final : public LocalNotificationBase {
public:
    explicit PetMagicalStateNotification(PetsMagicalStateManager& petsMagicalStateManager)
        : _petsMagicalStateManager(petsMagicalStateManager) {}

    std::optional<DateTime> CalculateTime() const override;

private:
    PetsMagicalStateManager& _petsMagicalStateManager;
};

}  // namespace Fernhollow
