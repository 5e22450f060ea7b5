/*
 * Builds the quest that trades a price for one board item, and gathers the item models that a list
 * of quests asks for.
 */
#include "Game/Shop/ItemExchange.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"

namespace Fernhollow {

Ref<Quest> ItemExchange(EntityModel& item, QuestElement& price) {
    const auto exchange = New<Quest>();
    exchange->requirements.emplace_back(price);
    exchange->rewards.emplace_back(New<MergeItemQuestElement>(item, 1));
    return exchange;
}

// A model asked for by two requirements appears twice, as nothing here removes repeats.
std::vector<EntityModel*> RequiredItems(const std::vector<Ref<Quest>>* quests) {
    std::vector<EntityModel*> items;
    if (!quests) return items;
    for (const auto& quest : *quests) {
        for (const auto& element : quest->requirements) {
            // A damaged save may name an item that no longer exists.
            const auto* item = Cast<MergeItemQuestElement>(element);
            // Requirements of another kind fail the cast and are skipped.
            if (item && item->entityModel) items.push_back(item->entityModel);
        }
    }
    return items;
}

}  // namespace Fernhollow
