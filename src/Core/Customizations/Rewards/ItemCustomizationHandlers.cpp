/*
 * Lets the quest exchange check and give pet and room items through their customization managers.
 * Both entry points pass the element through Accept first, so a reward of the wrong kind or with
 * an unknown item is refused before anything is given. The concrete handlers supply only a manager
 * and the element type that goes with it.
 */
#include "Core/Customizations/Rewards/ItemCustomizationHandlers.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool ItemCustomizationHandler::CanGiveResource(QuestElement& element) {
    const auto* reward = Accept(element);
    return reward && _manager.CanGiveResource(reward->itemID, reward->amount);
}

bool ItemCustomizationHandler::GiveResource(QuestElement& element, const std::string&) {
    const auto* reward = Accept(element);
    if (!reward) return false;
    // Ownership is not asked about here; ItemsDuster asks CanGiveResource beforehand.
    _manager.GiveItem(reward->itemID, reward->amount);
    return true;
}

const ItemCustomizationQuestElement* ItemCustomizationHandler::Accept(const QuestElement& element) const {
    // The types must match exactly: the base class cast below would accept pet and room elements
    // alike.
    if (&element.GetType() != &_elementType) return nullptr;
    const auto* reward = element.As<ItemCustomizationQuestElement>();
    return _manager.CheckItem(reward->itemID) ? reward : nullptr;
}

PetCustomizationQuestResourcesHandler::PetCustomizationQuestResourcesHandler(PetsCustomizationsManager& manager)
    : ItemCustomizationHandler(manager, TypeOf<PetCustomizationQuestElement>()) {}

RoomCustomizationQuestResourcesHandler::RoomCustomizationQuestResourcesHandler(RoomsCustomizationsManager& manager)
    : ItemCustomizationHandler(manager, TypeOf<RoomCustomizationQuestElement>()) {}

DESCRIBE(PetCustomizationQuestResourcesHandler) {}
DESCRIBE(RoomCustomizationQuestResourcesHandler) {}

}  // namespace Fernhollow
