/*
 * Moves a spawned element under the card's container before the inherited Reinitialize fills it
 * in, so a reused element leaves its former parent first.
 */
#include "Game/Quests/Card/MergeQuestRequireElement.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void MergeQuestRequireElement::Pool::Reinitialize(SceneObject& parent, MergeItemQuestElement& element, int index,
                                                  MergeQuestRequireElement& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(element, index);
}

DESCRIBE(MergeQuestRequireElement) {}

}  // namespace Fernhollow
