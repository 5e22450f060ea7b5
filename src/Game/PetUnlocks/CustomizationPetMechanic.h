#pragma once

#include "Subsystem/MechanicNotifications/MechanicsBase.h"

namespace Fernhollow {

class CustomizationScrollController;
class MechanicsNotificationsView;
class PetCollectedView;
class PetCustomizationData;
class Slot;

/// Marks a pet in the gallery as new until the player has seen its page. It follows its cell from pet to pet.
class CustomizationPetMechanic final : public MechanicsBase {
public:
    std::string Id() const override;

private:
    friend Description<CustomizationPetMechanic>;

    void WhenStarted() override;
    void Init() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void HandleScrolled(Slot* room, PetCustomizationData* pet);
    void UpdateView();

    Weak<PetCollectedView> petCollectedView;
    Weak<MechanicsNotificationsView> notificationView;
    Weak<CustomizationScrollController> _customizationScrollController;
};

}  // namespace Fernhollow
