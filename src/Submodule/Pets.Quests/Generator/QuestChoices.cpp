/*
 * Makes the choices that build up a generated pet quest, each step reading from and writing to the
 * shared generation state. The settings and the main demand come first, then the demand's chain,
 * then the main item, and last the additional items, each with a chain of its own. A step that
 * finds nothing usually leaves a null behind, which the later steps check before going on. Main
 * choices draw on configured weights, while additional chains are weighed by the player's stock,
 * generator charges and the items already asked for.
 */
#include "Submodule/Pets.Quests/Generator/QuestChoices.h"

#include <cmath>

#include <fmt/ranges.h>

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Pets/Model/Pet.h"
#include "Submodule/Pets.Quests/Generator/ChainBalance.h"
#include "Submodule/Pets.Quests/Generator/ChainSupply.h"

namespace Fernhollow {

namespace QuestGeneratorFormulas {

namespace {

constexpr float Quarter = 0.25f;

struct WeightedDemand {
    float Weight() const { return weight; }

    // The order of the two fields matters: candidates are built with braces and unpacked by
    // position.
    float weight;
    PetDemand* Demand;
};

const PetQuestSettings::QuestSettings* SettingsOf(const Pets::QuestGeneratorSettings& settings, const Pet& pet) {
    for (const auto& kind : settings.PetQuestSettings) {
        // The first entry for the pet decides; later entries with the same ID aren't looked at.
        if (kind->PetId.ID == pet.ID()) return kind->SettingsByLevel.Find(pet.Evolution().Level());
    }
    return nullptr;
}

const std::vector<QuestMergeChainWeighted>* ChainsOf(const Pets::QuestGeneratorSettings& settings,
                                                     const PetDemand* demand) {
    for (const auto& entry : settings.DemandWithMergeChains) {
        // A null demand matches nothing, so callers may pass the state's demand unchecked.
        if (demand && entry.DemandId.ID == demand->ID()) return &entry.WeightedMergeChains;
    }
    return nullptr;
}

bool HasAnyOf(const MergeChainModel& chain, const std::vector<EntityModel*>& items) {
    return std::ranges::any_of(items, [&](const EntityModel* item) { return BelongsTo(chain, *item); });
}

std::string Describe(const std::vector<QuestMergeChainWeighted>& chains, std::string_view weightLabel) {
    std::vector<std::string> entries;
    entries.reserve(chains.size());
    for (const auto& [weight, chain] : chains)
        entries.push_back(fmt::format("MergeChain: {} {}{}", chain->AssetName, weightLabel, weight));
    return fmt::format("{}", fmt::join(entries, ", "));
}

/// Each level of a chain is twice as hard as the one before.
int IndexForWorth(float worth, int itemCount) {
    // Written as a negation so that NaN ends up at 0 too, along with any worth whose logarithm
    // would be zero or less.
    if (!(worth > 1)) return 0;
    // A worth of 6 has a logarithm of about 2.58 and gives index 3; in a chain of three items it
    // stops at 2. The chain must not be empty, or the limit would be -1.
    return RoundToInt(std::min(std::log2(worth), static_cast<float>(itemCount - 1)));
}

}  // namespace

void SelectNextQuestSettings(QuestGeneration& generation) {
    const auto* level = SettingsOf(generation.settings, *generation.args.Pet);
    // Returns before anything is written, so the state keeps the settings it had.
    if (!level || level->Settings.empty()) return Log::Error("petQuestSettings not selected");
    QuestGeneratorState& state = generation.state;
    int& index = state.CurrentQuestSettingsIndex;
    // Three settings are taken as 0, 1, 2 and then 0 again. An index that is negative, or too high
    // because this level has fewer settings, also starts over at 0. It is a reference, so the
    // state advances with it.
    index = index >= 0 && index < CountOf(level->Settings) - 1 ? index + 1 : 0;
    // Points into the settings asset, which therefore has to outlive the use of this state.
    state.CurrentQuestSettings = &level->Settings[index];
    state.DemandPointsMultiplier = level->DemandPointsMultiplier;
    generation.Trace("SelectNextQuestSettings");
}

void SelectMainDemand(QuestGeneration& generation) {
    std::vector<WeightedDemand> candidates;
    for (const auto& demand : generation.args.Pet->Demands()) {
        // A demand without configured chains is left out, since no item could be chosen for it
        // afterwards.
        if (Contains(generation.args.DemandBlacklist, demand->ID()) || !ChainsOf(generation.settings, demand)) continue;
        candidates.push_back({1, demand});
    }
    // Cleared before the early return so that an earlier wish's demand can't linger.
    generation.state.MainDemand = nullptr;
    if (candidates.empty()) return;

    const int firstLevel = candidates.front().Demand->Level();
    // Equal levels give no demand priority, so all keep the weight of 1 they were added with.
    const bool areLevel =
        std::ranges::all_of(candidates, [&](const auto& each) { return each.Demand->Level() == firstLevel; });
    std::vector<std::string> entries;
    for (auto& [weight, demand] : candidates) {
        // The further a demand is from its top level, the likelier it is: with a coefficient of 2,
        // level 4 of 10 weighs 8 and level 9 weighs 3.
        if (!areLevel)
            weight = generation.settings.Coefficients.DemandCoefficient +
                     static_cast<float>(demand->MaxLevel() - demand->Level());
        entries.push_back(fmt::format("Demand: {} Weight: {}", demand->ID(), weight));
    }
    if (const auto* picked = WeightedUtils::SelectRandomWeighted(candidates))
        generation.state.MainDemand = picked->Demand;
    generation.Trace("SelectMainDemand", fmt::format(" weightedDemandsInfo: {}", fmt::join(entries, ", ")));
}

void SelectMainMergeChain(QuestGeneration& generation) {
    generation.state.SelectedMergeChain = nullptr;
    const auto* chains = ChainsOf(generation.settings, generation.state.MainDemand);
    if (!chains) return;

    std::vector<EntityModel*> taken;
    for (const auto& quest : generation.args.CurrentPetQuests) {
        // Only the first merge item of each of the pet's quests blocks its chain; the items after
        // it don't.
        if (const auto items = RequiredItems({quest}); !items.empty()) taken.push_back(items.front());
    }
    // Filtered as a copy, because the original belongs to the shared settings.
    auto candidates = *chains;
    std::erase_if(candidates, [&](const auto& each) { return HasAnyOf(*each.MergeChain, taken); });
    const auto* picked = WeightedUtils::SelectRandomWeighted(candidates);
    if (!picked) return;
    generation.state.SelectedMergeChain = picked->MergeChain;
    generation.Trace("SelectMainMergeChain", " availableMergeChainInfo: " + Describe(candidates, "Weight: "));
}

void SelectMainMergeItem(QuestGeneration& generation) {
    QuestGeneratorState& state = generation.state;
    if (!state.CurrentQuestSettings) return;
    // SelectMergeItem takes its difficulty from the state, so this has to be set before the call.
    state.ItemDifficult = state.CurrentQuestSettings->MainItemDifficult;
    const EntityModel* item = SelectMergeItem(generation);
    if (!item) return Log::Error("Main item not selected");
    // Runs after the item has been added to the requirements, since it looks that entry up and its
    // balance already includes it.
    ReplaceMainItem(generation, *item);
}

void SelectAdditionalMergeItems(QuestGeneration& generation) {
    if (!generation.state.CurrentQuestSettings) return;
    for (float difficulty : generation.state.CurrentQuestSettings->AdditionalItemsDifficult) {
        generation.state.ItemDifficult = difficulty;
        // The chain is chosen anew for each difficulty and before its item. Every item added
        // lowers the balances seen by the next round, and a round without a chain adds nothing.
        SelectAdditionalMergeChain(generation);
        SelectMergeItem(generation);
    }
}

EntityModel* SelectMergeItem(QuestGeneration& generation) {
    QuestGeneratorState& state = generation.state;
    const MergeChainModel* chain = state.SelectedMergeChain;
    if (!chain || chain->items.empty()) return nullptr;
    const auto* weights = chain->GetSettings<QuestMergeChainModelSettings>();
    if (!weights) {
        Log::Error("QuestMergeChainModelSettings is null");
        return nullptr;
    }
    const float* difficulty = generation.FindDifficulty();
    // Without a difficulty factor no item is chosen and the requirements stay as they are.
    if (!difficulty) return nullptr;

    // An item difficulty of 12, a coefficient of 1.5 and a factor of 1 give a worth of 8, which is
    // index 3. Dividing by the coefficient undoes the multiplication in CalcItemWorth.
    const float worth = state.ItemDifficult / weights->DifficultCoefficient * *difficulty;
    EntityModel& item = *chain->items[IndexForWorth(worth, CountOf(chain->items))];
    // Choosing the same item again raises its amount, so the requirements hold one entry per item.
    if (MergeItemQuestElement* requirement = state.RequirementOf(item)) {
        ++requirement->amount;
    } else {
        state.QuestRequires.push_back(New<MergeItemQuestElement>(item, 1));
    }
    generation.Trace("SelectMergeItem");
    return &item;
}

// Swaps the main item for the highest one that the player owns in the same chain, if there is
// stock to spare. The selected chain must be set, which holds after SelectMergeItem has returned
// an item.
void ReplaceMainItem(QuestGeneration& generation, const EntityModel& selectedItem) {
    const QuestGeneratorArgs& args = generation.args;
    const MergeChainModel& chain = *generation.state.SelectedMergeChain;
    if (CalcChainBalance(args, generation.state, chain) <= 0) return;
    // A chance of 0 never replaces, as the draw is at least 0.
    if (RandomUtils::DrawInt(0, 100) >= generation.settings.ReplaceMainItemChance) return;

    int best = 0;
    // Items of other chains come back as 0 and so can't raise the best index.
    for (const EntityModel* owned : GetEntityModels(args.Board, args.InventoryModel))
        best = std::max(best, GetItemIndex(chain, *owned));
    // Past this point the best index is above 0, so it stands for an item of this chain that is
    // really owned.
    if (best <= GetItemIndex(chain, selectedItem)) return;
    EntityModel& better = *chain.items[best];
    // An item that an active quest already asks for isn't asked for a second time.
    if (std::ranges::count(RequiredItems(args.ActiveQuests), better.ID, &EntityModel::ID) > 0) return;

    if (MergeItemQuestElement* requirement = generation.state.RequirementOf(selectedItem)) {
        requirement->entityModel = better;
        requirement->amount = 1;
    }
}

void SelectAdditionalMergeChain(QuestGeneration& generation) {
    QuestGeneratorState& state = generation.state;
    // Cleared first, so that the previous item's chain isn't used again when no chain is picked.
    state.SelectedMergeChain = nullptr;
    std::vector<ChainStanding> records;
    records.reserve(generation.settings.AllMergeChainModels.size());
    for (const auto& chain : generation.settings.AllMergeChainModels)
        records.push_back({chain, CalcChainBalance(generation.args, state, *chain)});
    if (records.empty()) return;

    // The size of the lowest balance, added to all of them later: with balances of -6 and 2 it is
    // 6, and they become 0 and 8.
    const float lambda = std::abs(std::ranges::min(records, {}, &ChainStanding::balance).balance);
    for (ChainStanding& record : records) {
        // A charge of 10 adds 2. A chain without a generator has the lowest int, and a quarter of
        // that is still so far below zero that its weight normally ends at 0.
        record.sigma = FloorToInt(static_cast<float>(GetSpawnerCharge(generation.args, *record.chain)) * Quarter);
        const bool isRequired = std::ranges::any_of(
            record.chain->items, [&](const auto& item) { return state.RequirementOf(*item) != nullptr; });
        // Makes a repeat of a chain that the wish already uses less likely. With a lambda of 8 and
        // a draw of 0.5 the penalty is 0.5 * 8 * 0.25 + 1 = 2.
        if (isRequired) record.phi = -(RandomUtils::DrawValue() * lambda * Quarter + 1);
    }
    auto chains = CalcWeightedMergeChains(records, lambda, 0);
    // If every weight is 0, the chains are weighed again with the same lift for each; a lambda of
    // 8 gives 8 * 0.25 + 1 = 3. Chains far below zero still stay out.
    if (WeightedUtils::FullWeight(chains) == 0)
        chains = CalcWeightedMergeChains(records, lambda, RoundToInt(lambda * Quarter) + 1);

    if (const auto* picked = WeightedUtils::SelectRandomWeighted(chains)) state.SelectedMergeChain = picked->MergeChain;
    generation.Trace("SelectAdditionalMergeChain", " weithedMergeChainsInfo: " + Describe(chains, "Weight:"));
}

std::vector<QuestMergeChainWeighted> CalcWeightedMergeChains(const std::vector<ChainStanding>& records, float lambda,
                                                             int epsilon) {
    std::vector<QuestMergeChainWeighted> chains;
    for (const auto& [chain, balance, sigma, phi] : records) {
        // With a phi of -2, a balance of 3, a lambda of 8, a sigma of 2 and no epsilon the
        // standing is 11. Sums below zero are cut to 0 before squaring, which would otherwise turn
        // them into large weights.
        const float standing =
            std::max(0.f, phi + (balance + lambda + static_cast<float>(sigma)) + static_cast<float>(epsilon));
        // Squaring favours the better supplied chains: standings of 2 and 4 weigh 4 and 16.
        chains.push_back({standing * standing, chain});
    }
    return chains;
}

std::vector<QuestMergeChainWeighted> GetAvailableMergeChainModels(const QuestGeneratorArgs& args,
                                                                  const Pets::QuestGeneratorSettings& settings,
                                                                  const PetDemand& demand) {
    const auto* chains = ChainsOf(settings, &demand);
    if (!chains) return {};
    const auto spawnable = GetSpawnableObjects(args.Board, args.InventoryModel);
    auto available = *chains;
    // One item that can be made is enough to keep a chain, and the configured weights stay
    // unchanged.
    std::erase_if(available, [&](const auto& each) { return !HasAnyOf(*each.MergeChain, spawnable); });
    return available;
}

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
