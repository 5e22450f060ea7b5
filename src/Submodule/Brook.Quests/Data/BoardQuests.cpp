/*
 * Picks the sound orders out of the quests and describes them as text. Both DataOf and Summary
 * rely on one test for what a board item is, and Active keeps only the quests that DataOf accepts.
 */
#include "Submodule/Brook.Quests/Data/BoardQuests.h"

#include <algorithm>

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Value.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow::BoardQuests {
namespace {

// The item must also have a model with the base merge settings.
bool IsBoardItem(const Ref<QuestElement>& element) {
    const auto* item = Cast<MergeItemQuestElement>(element);
    return item && item->entityModel && item->entityModel->GetSettings<MergeItemBaseSettings>();
}

// An element that is neither a board item nor a resource gets no line.
std::string Lines(const QuestElements& elements) {
    std::string lines;
    for (const auto& element : elements) {
        const std::string amount = " " + std::to_string(element->amount) + "\n";
        if (IsBoardItem(element)) lines += element->As<MergeItemQuestElement>()->entityModel->ID + amount;
        if (const auto* resource = element->As<ResourceQuestElement>())
            lines += Value(resource->type).ToString() + amount;
    }
    return lines;
}

}  // namespace

BrookQuestData* DataOf(const Quest& quest) {
    // An order with no requirements passes, since `all_of` holds for an empty list.
    if (quest.Category != CATEGORY || !std::ranges::all_of(quest.requirements, IsBoardItem)) return nullptr;
    return Cast<BrookQuestData>(quest.Data);
}

QuestList Active(QuestsManager& questsManager) {
    const QuestList* listed = questsManager.GetActiveQuests(CATEGORY);
    // No list counts as an empty one. The filter works on the copy, so the manager keeps its
    // quests.
    QuestList quests = listed ? *listed : QuestList();
    std::erase_if(quests, [](const auto& quest) { return !DataOf(*quest); });
    return quests;
}

std::string Summary(const Quest& quest) {
    return "Required:\n" + Lines(quest.requirements) + "Rewards:\n" + Lines(quest.rewards);
}

}  // namespace Fernhollow::BoardQuests
