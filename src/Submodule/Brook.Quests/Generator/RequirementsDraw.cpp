/*
 * Builds the requirements of an order and prices them in coins. Draw picks a goal from the group,
 * then DrawItems picks a chain for each item and GetRequiredItem finds the item in it; each pick
 * writes its cooldowns at once, which narrows the next. CoinsFor works separately on the finished
 * requirements, so a caller may leave it out or combine it with other rewards.
 */
#include "Submodule/Brook.Quests/Generator/RequirementsDraw.h"

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Object/Console.h"
#include "Engine/System/Maths/Random.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {
namespace {

constexpr float MinHaggle = 0.6f;
constexpr float MaxHaggle = 1.4f;

float DifficultyOf(const MergeChainModel& chain) {
    if (const auto* weights = chain.GetSettings<QuestMergeChainModelSettings>()) return weights->DifficultCoefficient;
    Log::Error("Chain '{0}' has no QuestMergeChainModelSettings, so orders pay nothing for its items", chain.ID);
    return 0;
}

}  // namespace

Ref<Quest> RequirementsDraw::Draw(const QuestGeneratorGroupSettings& group) const {
    const QuestGeneratorGoalSettings* goal = WeightedUtils::SelectRandomWeighted(group.Goals);
    if (!goal) {
        Log::Error("Quest group '{0}' has no goals", group.ID);
        return nullptr;
    }

    // An empty result has set no cooldown, since DrawItems writes them only after it has found an
    // item.
    Counts items = DrawItems(group, *goal);
    // Only completing an order releases a cooldown, so with none on the board they would last for ever.
    if (items.empty() && activeCount == 0 && cooldowns.AnyRunning()) {
        cooldowns.Clear();
        items = DrawItems(group, *goal);
    }
    if (items.empty()) {
        Console::Warning(fmt::format("items.Count == 0 {} {}", group.ID, fmt::join(availableChains.Items(), ",")));
        return nullptr;
    }

    const auto quest = New<Quest>();
    for (const auto& [item, count] : items) quest->requirements.emplace_back(New<MergeItemQuestElement>(*item, count));
    const auto data = New<BrookQuestData>();
    // FirstGroupWithRoom later counts orders by this type and group ID. Publish fills in the rest.
    data->QuestType = bucket.Type;
    data->GroupID = group.ID;
    quest->Data = data;
    return quest;
}

Ref<QuestElement> RequirementsDraw::CoinsFor(const Quest& quest) {
    int sum = 0;
    for (const auto& required : quest.requirements) {
        const auto& item = MergeItemBaseSettings::Of(*required->As<MergeItemQuestElement>()->entityModel);
        const float haggle = Random::Shared().Range(MinHaggle, MaxHaggle);
        // Each requirement gets its own haggle, and the price is rounded for one item before the
        // amount multiplies it. A level 4 item with coefficient 2 and haggle 1.4 gives 9 * 2 * 1.4
        // = 25.2, so 25, and three of them pay 75.
        sum += required->amount * ItemReward(item.itemLevel, DifficultyOf(*item.chain), haggle);
    }
    return New<ResourceQuestElement>(GameResourceType::Coins, std::max(1, sum));
}

int RequirementsDraw::ItemReward(int itemLevel, float difficultCoefficient, float haggle) {
    // The square makes level 1 worth nothing, so an order for such items alone pays the minimum of
    // one coin that CoinsFor sets.
    return RoundToInt(static_cast<float>((itemLevel - 1) * (itemLevel - 1)) * difficultCoefficient * haggle);
}

RequirementsDraw::Counts RequirementsDraw::DrawItems(const QuestGeneratorGroupSettings& group,
                                                     const QuestGeneratorGoalSettings& goal) const {
    std::vector<QuestGeneratorChainSettings> candidates = group.ChainIDs;
    std::erase_if(candidates, [this](const auto& entry) { return !availableChains.Contains(entry.ChainID.ID); });

    Counts items;
    for (int i = 0; i < goal.ItemAmount; ++i) {
        // Repeated for each item because the one before may have put its chain on cooldown. With a
        // CooldownChain above 0, no chain is therefore drawn twice for one order; with both
        // cooldowns at 0, the same item can come up again and its count rises.
        std::erase_if(candidates, [this](const auto& entry) { return cooldowns.chains.ValueOr(entry.ChainID.ID) > 0; });
        const QuestGeneratorChainSettings* chain = WeightedUtils::SelectRandomWeighted(candidates);
        if (!chain) {
            Console::Warning(fmt::format("chains.Count == 0 i={}", i));
            // Stopping here or below keeps the items drawn so far, so a goal of three may end as
            // an order for two.
            break;
        }
        EntityModel* item = GetRequiredItem(chain->ChainID.ID, goal);
        if (!item) {
            Console::Warning("item == null " + chain->ChainID.ID);
            break;
        }
        if (bucket.CooldownChain > 0) cooldowns.chains[chain->ChainID.ID] = bucket.CooldownChain;
        if (bucket.CooldownItem > 0) cooldowns.items[item->ID] = bucket.CooldownItem;
        ++items[item];
    }
    return items;
}

EntityModel* RequirementsDraw::GetRequiredItem(const std::string& chainID,
                                               const QuestGeneratorGoalSettings& goal) const {
    const MergeChainModel* chain = MergeChainModel::ChainByID(chainID);
    if (!chain) return nullptr;
    // The first item that fits wins, so chance plays no part within a chain. With costs 1, 2, 4
    // and 8 and a range of 2 to 5, the item costing 2 is taken, or the one costing 4 while the
    // first is on cooldown.
    for (const auto& item : chain->items) {
        if (cooldowns.items.ValueOr(item->ID) > 0) continue;
        const int cost = MergeItemBaseSettings::Of(*item).EnergyCost;
        if (goal.MinEnergyCost <= cost && cost <= goal.MaxEnergyCost) return item;
        Console::Warning(
            fmt::format("GetRequiredItem {} {} {} {}", item->ID, cost, goal.MinEnergyCost, goal.MaxEnergyCost));
    }
    return nullptr;
}

}  // namespace Fernhollow
