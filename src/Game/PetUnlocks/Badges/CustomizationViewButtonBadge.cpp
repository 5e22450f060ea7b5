/*
 * Puts "NEW" on a button while some collected pet's status is not yet Opened. Statuses are keyed
 * by pet ID, the same key CustomizationPetMechanic writes to, and each status change asks for a
 * fresh value.
 */
#include "Game/PetUnlocks/Badges/CustomizationViewButtonBadge.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

void CustomizationViewButtonBadge::Construct(PetsCustomizationsManager& collection,
                                             MechanicsStatusesManager& statuses) {
    _collection = collection;
    _statuses = statuses;
}

std::string CustomizationViewButtonBadge::Value() const {
    // One unopened pet is enough, so the search stops at the first; an empty collection gives no
    // text.
    for (const auto& pet : _collection->Datas()) {
        if (_statuses->GetMechanicStatus(pet->PetID()) != EMechanicStatus::Opened) return "NEW";
    }
    return {};
}

void CustomizationViewButtonBadge::Subscribe() {
    _statuses->OnMechanicStatusChanged.Add(this, [this](const auto&...) { UpdateValue(); });
}

void CustomizationViewButtonBadge::UnSubscribe() {
    if (_statuses) _statuses->OnMechanicStatusChanged.RemoveAll(this);
}

DESCRIBE(CustomizationViewButtonBadge) {}

}  // namespace Fernhollow
