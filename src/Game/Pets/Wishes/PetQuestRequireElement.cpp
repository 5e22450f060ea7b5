/*
 * Puts a pooled element under its new parent and then hands it the item and the unit's index, so
 * the inherited setup runs with the element already in place.
 */
#include "Game/Pets/Wishes/PetQuestRequireElement.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void PetQuestRequireElement::Pool::Reinitialize(SceneObject& parent, MergeItemQuestElement& element, int index,
                                                PetQuestRequireElement& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(element, index);
}

DESCRIBE(PetQuestRequireElement) {}

}  // namespace Fernhollow
