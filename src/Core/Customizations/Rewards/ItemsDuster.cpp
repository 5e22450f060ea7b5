/*
 * Splits rewards into single copies and decides for each item copy whether it is given or replaced
 * by a crystal. Other rewards pass through untouched; pet items and room items follow in separate
 * passes that share one set of seen IDs.
 */
#include "Core/Customizations/Rewards/ItemsDuster.h"

#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/Rewards/ItemCustomizationHandlers.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

namespace {

template <class Element>
void DustKind(const QuestElements& items, IQuestResourcesHandler& handler, OrderedSet<std::string>& seen,
              std::vector<DustedReward>& rewards) {
    for (const auto& item : items) {
        Element* element = Cast<Element>(item);
        if (!element) continue;
        // If the player lacks an item, an amount of 3 becomes that item and two crystals; if it is
        // owned already, three crystals.
        for (int i = 0; i < element->amount; ++i) {
            const Ref<Element> copy = element->amount == 1 ? Ref<Element>(element) : New<Element>(element->itemID, 1);
            // Nothing is given while the list is worked through, so the handler cannot know of
            // earlier copies; the set catches those.
            if (seen.Add(copy->itemID) && handler.CanGiveResource(*copy)) {
                rewards.push_back({copy, nullptr});
            } else {
                rewards.push_back({New<ResourceQuestElement>(GameResourceType::Crystals, 1), copy});
            }
        }
    }
}

}  // namespace

std::vector<DustedReward> ItemsDuster::DustingItems(const QuestElements& items) const {
    std::vector<DustedReward> rewards;
    OrderedSet<QuestElement*> others;
    for (const auto& item : items) {
        // The set compares pointers, so one object listed twice passes once, while two separate
        // rewards with equal contents both stay.
        if (!item->Is<ItemCustomizationQuestElement>() && others.Add(item)) rewards.push_back({item, nullptr});
    }
    OrderedSet<std::string> seen;
    DustKind<PetCustomizationQuestElement>(items, _petHandler, seen, rewards);
    DustKind<RoomCustomizationQuestElement>(items, _roomHandler, seen, rewards);
    return rewards;
}

DESCRIBE(ItemsDuster) {}

}  // namespace Fernhollow
