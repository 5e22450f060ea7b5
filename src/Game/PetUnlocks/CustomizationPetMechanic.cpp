/*
 * Keeps the "new" mark on a gallery cell in step with the stored status of the pet it shows. When
 * the cell is inited, Init gives a pet without a status WaitingForNotification, which turns the
 * mark on. Scrolling to that pet moves it to Opened, and the mark goes off. The status lives in
 * the shared manager, so CustomizationViewButtonBadge can read it by the same ID.
 */
#include "Game/PetUnlocks/CustomizationPetMechanic.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Customizations/CustomizationMediator.h"
#include "Game/Customizations/CustomizationScrollController.h"
#include "Game/Customizations/Gallery/PetCollectedView.h"
#include "Subsystem/MechanicNotifications/MechanicsNotificationsView.h"

namespace Fernhollow {

// Read from the cell on each call, because the ID changes when the cell takes another pet; do not
// cache it.
std::string CustomizationPetMechanic::Id() const {
    return petCollectedView->PetID();
}

void CustomizationPetMechanic::WhenStarted() {
    // The controller must be set before Subscribe dereferences it, hence before the base start.
    // Inactive objects are searched too, so a hidden screen is found.
    const Weak<CustomizationMediator> screen =
        Scenes::Current().FindComponent<CustomizationMediator>(Search::IncludeInactive);
    _customizationScrollController = screen->GetCustomizationScrollController();
    MechanicsBase::WhenStarted();
}

void CustomizationPetMechanic::Init() {
    // A pet that already has a status keeps it, so one seen before does not become new again.
    if (!_mechanicsStatusesManager->HasMechanicStatus(Id())) {
        _mechanicsStatusesManager->SetMechanicStatus(Id(), EMechanicStatus::WaitingForNotification);
    }
    UpdateView();
}

void CustomizationPetMechanic::Subscribe() {
    petCollectedView->OnInited.Add(this, &CustomizationPetMechanic::Init);
    _customizationScrollController->Scrolled.Add(this, &CustomizationPetMechanic::HandleScrolled);
}

void CustomizationPetMechanic::Unsubscribe() {
    if (petCollectedView) petCollectedView->OnInited.RemoveAll(this);
    if (_customizationScrollController) _customizationScrollController->Scrolled.RemoveAll(this);
}

void CustomizationPetMechanic::HandleScrolled(Slot*, PetCustomizationData* pet) {
    if (!pet || pet->PetID() != Id()) return;
    if (_mechanicsStatusesManager->GetMechanicStatus(Id()) == EMechanicStatus::Opened) return;
    _mechanicsStatusesManager->SetMechanicStatus(Id(), EMechanicStatus::Opened);
    UpdateView();
}

void CustomizationPetMechanic::UpdateView() {
    notificationView->SetShow(_mechanicsStatusesManager->GetMechanicStatus(Id()) ==
                              EMechanicStatus::WaitingForNotification);
}

DESCRIBE(CustomizationPetMechanic) {
    type.Field("petCollectedView", &CustomizationPetMechanic::petCollectedView)
        .Field("notificationView", &CustomizationPetMechanic::notificationView);
}

}  // namespace Fernhollow
