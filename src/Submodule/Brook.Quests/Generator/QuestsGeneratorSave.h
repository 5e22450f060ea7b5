#pragma once

#include <string>
#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Submodule/Brook.Quests/Data/BrookQuestData.h"

namespace Fernhollow {

/// Counts by ID. What has no entry counts as 0.
using Countdowns = OrderedMap<std::string, int>;

/// Lowers an entry by one, but not below 0. A missing one stays missing.
void CountDown(Countdowns& counts, const std::string& id);

/// The chains and items that orders of one type may not ask for at present.
struct Cooldowns {
    Countdowns& chains;
    Countdowns& items;

    bool AnyRunning() const;
    void Clear() const;
    /// Counts down each item and each chain that a completed order required, once.
    void Release(const Quest& quest) const;
};

/// What keeps generated orders from repeating themselves.
class QuestsGeneratorSave final : public SaveObject {
public:
    Cooldowns CooldownsOf(QuestType type);
    /// A new bucket starts afresh.
    void Forget(QuestType type);

    Countdowns CommonChainCooldown;
    Countdowns CommonItemCooldown;
    Countdowns InstrumentsChainCooldown;
    Countdowns InstrumentsItemCooldown;
    /// How many tool orders each group still sits out.
    Countdowns InstrumentsGroupCooldown;
    Countdowns InstrumentsGroupAmount;
    /// The groups that have paid their first reward in the present bucket.
    std::vector<std::string> InstrumentsPredefinedRewards;
};

}  // namespace Fernhollow
