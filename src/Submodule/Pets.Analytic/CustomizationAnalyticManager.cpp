/*
 * Turns each ItemEquipped event of a customizations manager into one analytics event. The event
 * name and the key for the wearer's ID come from the subclass, so pets and rooms share the rest.
 */
#include "Submodule/Pets.Analytic/CustomizationAnalyticManager.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

CustomizationAnalyticManager::CustomizationAnalyticManager(CustomizationsManager& manager, const char* eventName,
                                                           const char* wearerKey)
    : _eventName(eventName), _wearerKey(wearerKey) {
    Listen(manager.ItemEquipped, &CustomizationAnalyticManager::HandleItemEquipped);
}

void CustomizationAnalyticManager::HandleItemEquipped(const std::string& wearerID, const MultiEnum&,
                                                      CustomizationItem& item,
                                                      const std::optional<std::string>& oldItemID,
                                                      bool takenFromOther) {
    // The slot is not reported. For a pet that changes item a for item b, PetItemChange carries
    // the pet's ID as PetID, b as NewItemID and a as OldItemID.
    Send(_eventName,
         {{_wearerKey, wearerID}, {"NewItemID", item.ID}, {"OldItemID", oldItemID}, {"IsUsed", takenFromOther}});
}

DESCRIBE(PetCustomizationAnalyticManager) {}
DESCRIBE(RoomCustomizationAnalyticManager) {}

}  // namespace Fernhollow
