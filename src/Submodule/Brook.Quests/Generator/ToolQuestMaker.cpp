/*
 * Makes at most one tool order: checks the room on the board, draws a group that is not resting,
 * draws the requirements, then the reward, and last records the use. The save is shared with the
 * generator, so rests and paid first rewards carry over to later attempts. A failed draw of
 * requirements leaves the rests unshortened.
 */
#include "Submodule/Brook.Quests/Generator/ToolQuestMaker.h"

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Object/Console.h"

namespace Fernhollow {

Ref<Quest> ToolQuestMaker::TryMake() {
    // The limit may be a fraction, which in effect rounds up: at 2.5, two orders leave room for a
    // third, and three do not.
    if (_draw.bucket.ActiveAmount <= static_cast<float>(_draw.activeCount)) {
        Console::Warning("instrumentsQuestsCount >= _instrumentsBucket.Settings.ActiveAmount");
        return nullptr;
    }
    const Group* group = DrawGroup();
    if (!group) {
        Console::Warning("group == null");
        // Rests are counted in orders made, so with every group resting the attempt itself has to count.
        ShortenRests();
        return nullptr;
    }
    Ref<Quest> quest = _draw.Draw(*group);
    if (!quest) return nullptr;
    quest->rewards = DrawRewards(*group, *quest);
    RecordUse(*group);
    return quest;
}

const ToolQuestMaker::Group* ToolQuestMaker::DrawGroup() {
    const auto& groups = _draw.bucket.InstrumentsGroups;
    auto drawable = groups;
    std::erase_if(drawable,
                  [this](const auto& group) { return _save.InstrumentsGroupCooldown.ValueOr(group->ID) > 0; });
    if (drawable.empty()) return nullptr;

    Countdowns& amounts = _save.InstrumentsGroupAmount;
    if (std::ranges::none_of(drawable, [&](const auto& group) { return amounts.ValueOr(group->ID) > 0; })) {
        for (const auto& group : groups) amounts[group->ID] = group->RewardAmount;
    }
    return WeightedUtils::SelectRandomWeighted(drawable);
}

QuestElements ToolQuestMaker::DrawRewards(const Group& group, const Quest& quest) {
    // The coins are worked out before the tool is drawn, whichever of them the order pays, so that one random
    // sequence always gives the same order.
    const Ref<QuestElement> coins = RequirementsDraw::CoinsFor(quest);
    // The first reward replaces both the coins and the drawn tool. Forget empties this list for a
    // new bucket, so it then falls due again.
    if (group.RewardIsFirst && !Contains(_save.InstrumentsPredefinedRewards, group.ID)) {
        _save.InstrumentsPredefinedRewards.push_back(group.ID);
        return group.PredefinedReward;
    }

    const auto* tool = WeightedUtils::SelectRandomWeighted(group.Rewards);
    if (!tool) {
        Log::Error("Quest group '{0}' has no rewards, and pays coins instead", group.ID);
        return {coins};
    }
    if (!group.RewardHaveCoins) return {tool->Value};
    return {coins, tool->Value};
}

void ToolQuestMaker::RecordUse(const Group& group) {
    // Must come before the group's own rest is set, or this order would already shorten it. A
    // CooldownReward of 2 thus keeps the group out of the next two orders.
    ShortenRests();
    if (group.CooldownReward > 0) _save.InstrumentsGroupCooldown[group.ID] = group.CooldownReward;

    Countdowns& amounts = _save.InstrumentsGroupAmount;
    if (!amounts.Contains(group.ID)) amounts.Add(group.ID, group.RewardAmount);
    CountDown(amounts, group.ID);
}

void ToolQuestMaker::ShortenRests() {
    // CountDown changes values but adds or removes no keys, so the walk over them stays valid.
    for (const std::string& id : _save.InstrumentsGroupCooldown.Keys()) CountDown(_save.InstrumentsGroupCooldown, id);
}

}  // namespace Fernhollow
