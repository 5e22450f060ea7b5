#pragma once

#include <string>

#include "Engine/Object/OrderedSet.h"
#include "General/Quests/Quest.h"
#include "Submodule/Brook.Quests/Generator/QuestGeneratorSettings.h"
#include "Submodule/Brook.Quests/Generator/QuestsGeneratorSave.h"

namespace Fernhollow {

/// Draws what a generated order asks for, and puts it on cooldown. Common and tool orders differ only in their pay.
struct RequirementsDraw {
    /// An order of the group with its requirements and nothing else yet; null when nothing could be drawn.
    Ref<Quest> Draw(const QuestGeneratorGroupSettings& group) const;

    /// The coins that a drawn order is worth, at least one. Each call rolls the haggle anew.
    static Ref<QuestElement> CoinsFor(const Quest& quest);
    /// What one item pays, for a haggle between 0.6 and 1.4.
    static int ItemReward(int itemLevel, float difficultCoefficient, float haggle);

    const QuestGeneratorBucketSettings& bucket;
    Cooldowns cooldowns;
    /// What the player's own generators can make.
    const OrderedSet<std::string>& availableChains;
    /// How many orders of the bucket's type are on the board.
    int activeCount;

private:
    using Counts = OrderedMap<EntityModel*, int>;

    Counts DrawItems(const QuestGeneratorGroupSettings& group, const QuestGeneratorGoalSettings& goal) const;
    EntityModel* GetRequiredItem(const std::string& chainID, const QuestGeneratorGoalSettings& goal) const;
};

}  // namespace Fernhollow
