/*
 * Chooses what each slot of the items shop sells. The constructor boils the needed items down to
 * the highest need of each chain, and then to one candidate for each chain weight. Pick tries the
 * slot's rule against these and falls back to a random item from the chains that the player's
 * generators produce. The random draw for each weight happens in the constructor, so slots that
 * share a difficulty and find a candidate there sell the same item.
 */
#include "Game/Shop/Items/ShopItemPicker.h"

#include <algorithm>

#include <fmt/format.h>

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Engine/Object/Console.h"
#include "Game/Shop/Items/MergeItemsShopSettings.h"
#include "Submodule/Brook.Quests/QuestHelper.h"

namespace Fernhollow {

namespace {

// Counted from zero, so this is the third slot.
constexpr int SlotOfUnmakeableItem = 2;
constexpr int LevelsBelowNeed = 3;

/// Null for an item that cannot be bought.
const MergeItemBaseSettings* Priced(const EntityModel* model) {
    const auto* item = model ? model->GetSettings<MergeItemBaseSettings>() : nullptr;
    return item && item->buyPrice ? item : nullptr;
}

// A chain without these settings weighs 0, which the constructor treats as not wanted for its need
// tables.
int WeightOf(const MergeChainModel* chain) {
    const auto* weights = chain ? chain->GetSettings<QuestMergeChainModelSettings>() : nullptr;
    return weights ? weights->ItemShopWeight : 0;
}

template <class T>
T* AnyOf(const std::vector<T*>& list) {
    return list.empty() ? nullptr : RandomUtils::ChoiceRandom(list);
}

/// Never the last of the chain.
const MergeItemBaseSettings* GetRandomFromChain(const MergeChainModel& chain, int level, int levelDiff) {
    std::vector<const MergeItemBaseSettings*> candidates;
    // Levels count from 1 and the list from 0. For a need of level 6 with a difference of 3 in a
    // chain of 8, levels 3 to 6 are tried; for level 8 the range is 5 to 7, as the last level is
    // left out. A need of level 2 starts at 1.
    for (int each = std::max(level - levelDiff, 1); each <= level && each < CountOf(chain.items); ++each) {
        if (const auto* item = Priced(chain.items[each - 1])) candidates.push_back(item);
    }
    return AnyOf(candidates);
}

}  // namespace

ShopItemPicker::ShopItemPicker(const Models& needed, Models ownedGenerators, const QuestHelper& questHelper,
                               const MergeDiscoveryManager& discovery)
    : _generators(std::move(ownedGenerators)), _questHelper(questHelper), _discovery(discovery) {
    for (const EntityModel* model : needed) {
        // Past this point buyPrice is known to be set, which CheapestNeeded relies on.
        if (Item* item = Priced(model)) _needed.push_back(item);
    }
    for (Item* item : _needed) {
        // Items of such chains stay in _needed, so CheapestNeeded may still sell them.
        if (WeightOf(item->chain) <= 0) continue;
        Item*& highest = _chainNeeds[item->chain];
        // Needs of levels 3 and 5 in one chain leave 5, from which the candidates are then counted
        // down.
        if (!highest || item->itemLevel > highest->itemLevel) highest = item;
    }
    for (const auto& [chain, need] : _chainNeeds) {
        Item* candidate = GetRandomFromChain(*chain, need->itemLevel, LevelsBelowNeed);
        if (!candidate) continue;
        Item*& highest = _byDifficulty[WeightOf(chain)];
        // Chains of equal weight compete: the higher candidate wins, and on a tie the one visited
        // later.
        if (!highest || candidate->itemLevel >= highest->itemLevel) highest = candidate;
    }
}

EntityModel* ShopItemPicker::Pick(int index, const MergeItemSlotSettings& rule) const {
    if (EntityModel* item = PickByRule(index, rule)) return item;
    // The warning tells that the rule found nothing, even when the fill then succeeds.
    WarnOfEmptyRule(index, rule);
    return GetRandomFill();
}

// The order matters: an item without a generator takes the third slot whatever its rule says, and
// CheapestNeeded is tested before Predefined. A null result sends Pick to its random fill.
EntityModel* ShopItemPicker::PickByRule(int index, const MergeItemSlotSettings& rule) const {
    if (EntityModel* item = index == SlotOfUnmakeableItem ? ItemWithoutGenerator() : nullptr) return item;
    if (rule.ChainDifficulty == MergeItemSlotSettings::CheapestNeeded) return CheapestNeeded();
    return rule.Predefined ? EntityExtensions::GetRandomModel(rule.Items) : ItemByChainDifficulty(rule.ChainDifficulty);
}

EntityModel* ShopItemPicker::ItemWithoutGenerator() const {
    for (const auto& [chain, need] : _chainNeeds) {
        const QuestHelper::IDs sources = _questHelper.GeneratorSourceItems.ValueOr(chain->ID);
        const auto makesIt = [&](const EntityModel* generator) { return sources.Contains(generator->ID); };
        // A player without generators matches none, so the first needed chain is returned.
        if (std::ranges::none_of(_generators, makesIt)) return need->model;
    }
    return nullptr;
}

EntityModel* ShopItemPicker::CheapestNeeded() const {
    // The minimum of an empty range is undefined, so this check has to come first.
    if (_needed.empty()) return nullptr;
    return std::ranges::min(_needed, {}, [](Item* item) { return item->buyPrice->amount; })->model;
}

EntityModel* ShopItemPicker::ItemByChainDifficulty(int difficulty) const {
    if (Item* item = _byDifficulty.ValueOr(difficulty)) return item->model;
    // No order needs this difficulty, so the first produced chain of that weight with a
    // discovered, priced item serves instead.
    for (const MergeChainModel* chain : ProducedChains()) {
        if (EntityModel* item = WeightOf(chain) == difficulty ? GetDiscoveredFromChain(*chain) : nullptr) return item;
    }
    return nullptr;
}

// Unlike GetRandomFromChain, this may also give the last item of the chain.
EntityModel* ShopItemPicker::GetDiscoveredFromChain(const MergeChainModel& chain) const {
    Models candidates;
    for (const auto& item : chain.items) {
        if (IsPricedAndDiscovered(*item)) candidates.push_back(item);
    }
    return AnyOf(candidates);
}

EntityModel* ShopItemPicker::GetRandomFill() const {
    Models preferred;
    Models others;
    for (const MergeChainModel* chain : ProducedChains()) {
        for (const auto& item : chain->items) (IsPricedAndDiscovered(*item) ? preferred : others).push_back(item);
    }
    // Items without a price or not yet discovered are drawn just when there is nothing better.
    // Null if the generators produce no chain at all.
    return AnyOf(preferred.empty() ? others : preferred);
}

// A chain made by two generators is listed twice, which doubles the weight of its items in
// GetRandomFill.
std::vector<MergeChainModel*> ShopItemPicker::ProducedChains() const {
    std::vector<MergeChainModel*> chains;
    for (const EntityModel* generator : _generators) {
        for (const std::string& id : _questHelper.GeneratorProduceItems.ValueOr(generator->ID)) {
            if (MergeChainModel* chain = MergeChainModel::ChainByID(id)) chains.push_back(chain);
        }
    }
    return chains;
}

bool ShopItemPicker::IsPricedAndDiscovered(const EntityModel& model) const {
    return Priced(&model) && _discovery.GetStatus(model) == MergeDiscoveryManager::ItemStatus::Discovered;
}

// Gives the slot, the owned generators, the difficulty asked for and the difficulties that had a
// candidate, which together show why the rule came up empty.
void ShopItemPicker::WarnOfEmptyRule(int index, const MergeItemSlotSettings& rule) const {
    std::vector<std::string> generators;
    for (const EntityModel* generator : _generators) generators.push_back(generator->ID);
    Console::Warning(fmt::format("{} {}{} {}", index, fmt::join(generators, ","), rule.ChainDifficulty,
                                 fmt::join(_byDifficulty.Keys(), ",")));
}

}  // namespace Fernhollow
