/*
 * Holds the countdowns that block chains, items and tool groups from generated orders, and the
 * steps that lower or wipe them. Cooldowns is a pair of references into the save, picked by order
 * type, so what a draw or a completed order does through it changes the save itself.
 */
#include "Submodule/Brook.Quests/Generator/QuestsGeneratorSave.h"

#include <algorithm>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

void CountDown(Countdowns& counts, const std::string& id) {
    // 3 becomes 2, while 1, 0 and anything negative become 0. The entry stays in the map at 0.
    if (int* count = counts.Find(id)) *count = std::max(*count, 1) - 1;
}

bool Cooldowns::AnyRunning() const {
    const auto isRunning = [](const auto& entry) { return entry.second > 0; };
    return std::ranges::any_of(chains, isRunning) || std::ranges::any_of(items, isRunning);
}

// Const covers only the two references, not the maps behind them, so this still empties the save's
// countdowns.
void Cooldowns::Clear() const {
    chains.clear();
    items.clear();
}

void Cooldowns::Release(const Quest& quest) const {
    OrderedSet<std::string> handled;
    const auto release = [&](Countdowns& counts, const std::string& id) {
        // An order for two items of one chain lowers that chain from 3 to 2, not to 1, and the
        // amounts required play no part.
        if (counts.Contains(id) && handled.Add(id)) CountDown(counts, id);
    };
    for (const auto& required : quest.requirements) {
        const EntityModel& item = *required->As<MergeItemQuestElement>()->entityModel;
        release(items, item.ID);
        release(chains, MergeItemBaseSettings::Of(item).chain->ID);
    }
}

Cooldowns QuestsGeneratorSave::CooldownsOf(QuestType type) {
    if (type == QuestType::Instruments) return {InstrumentsChainCooldown, InstrumentsItemCooldown};
    return {CommonChainCooldown, CommonItemCooldown};
}

void QuestsGeneratorSave::Forget(QuestType type) {
    CooldownsOf(type).Clear();
    // The group records below belong to tool orders alone, so a new common bucket must leave them
    // as they are.
    if (type != QuestType::Instruments) return;
    InstrumentsGroupCooldown.clear();
    InstrumentsGroupAmount.clear();
    InstrumentsPredefinedRewards.clear();
}

DESCRIBE(QuestsGeneratorSave, "Fernhollow.Submodule.Brook.Quests.QuestsGeneratorSave") {
    type.Field("CommonChainCooldown", &QuestsGeneratorSave::CommonChainCooldown)
        .Field("CommonItemCooldown", &QuestsGeneratorSave::CommonItemCooldown)
        .Field("InstrumentsChainCooldown", &QuestsGeneratorSave::InstrumentsChainCooldown)
        .Field("InstrumentsItemCooldown", &QuestsGeneratorSave::InstrumentsItemCooldown)
        .Field("InstrumentsGroupCooldown", &QuestsGeneratorSave::InstrumentsGroupCooldown)
        .Field("InstrumentsGroupAmount", &QuestsGeneratorSave::InstrumentsGroupAmount)
        .Field("InstrumentsPredefinedRewards", &QuestsGeneratorSave::InstrumentsPredefinedRewards);
}

}  // namespace Fernhollow
