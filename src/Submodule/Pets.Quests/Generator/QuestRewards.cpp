/*
 * Turns a finished generation into a quest and works out its pay. CreateQuest takes over the
 * requirements and calls CreateQuestReward, which gets its total from CalcDemandPoints. That total
 * is split between the main demand and the pet's other demands, while the evolution points come
 * straight from the chosen quest settings. The choosing steps must have run first, since all of
 * this is read from their state.
 */
#include "Submodule/Pets.Quests/Generator/QuestRewards.h"

#include <fmt/ranges.h>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Pets/Model/Pet.h"
#include "Engine/Object/Lists.h"
#include "Engine/System/Maths/Math.h"
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"
#include "Submodule/Pets.Quests/Generator/ChainBalance.h"

namespace Fernhollow {

namespace QuestGeneratorFormulas {

namespace {

// An item of level 1 goes in as 0. One without the base settings is logged and adds nothing, while
// the other items still count.
float WorthOf(const EntityModel& item) {
    if (const auto* base = item.GetSettings<MergeItemBaseSettings>())
        return CalcItemWorth(*base->chain, base->itemLevel - 1);
    Log::Error("MergeItemBaseSettings is null");
    return 0;
}

Ref<QuestElement> DemandReward(const Pet& pet, const PetDemand& demand, int amount) {
    auto reward = New<PetDemandQuestElement>();
    reward->TargetPetID = IDBinding(pet.ID());
    reward->TargetDemandID = IDBinding(demand.ID());
    reward->WithCoefficient = true;
    reward->amount = amount;
    return reward;
}

Ref<QuestElement> EvolutionReward(const Pet& pet, int amount) {
    auto reward = New<PetEvolutionPointsQuestElement>();
    reward->TargetPetID = IDBinding(pet.ID());
    reward->amount = amount;
    return reward;
}

std::string Describe(const QuestElements& rewards, const Pet& pet) {
    std::vector<std::string> entries;
    for (const auto& reward : rewards) {
        const auto* demand = reward->As<PetDemandQuestElement>();
        entries.push_back(fmt::format("{}pet:{} amount:{}", demand ? "demand:" + demand->TargetDemandID.ID + " " : "",
                                      pet.ID(), reward->amount));
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

}  // namespace

Ref<Quest> CreateQuest(const QuestGeneration& generation) {
    const QuestGeneratorState& state = generation.state;
    // This check also covers CreateQuestReward, which reads the main demand without looking.
    if (state.QuestRequires.empty() || !state.MainDemand) return nullptr;
    auto quest = New<Quest>();
    quest->Category = "PetQuests";
    quest->requirements.assign(state.QuestRequires.begin(), state.QuestRequires.end());
    quest->rewards = CreateQuestReward(generation);
    generation.Trace("CreateQuestReward", " quest requires: " + state.DescribeRequires(", ") +
                                              " rewards: " + Describe(quest->rewards, *generation.args.Pet));
    return quest;
}

QuestElements CreateQuestReward(const QuestGeneration& generation) {
    const Pet& pet = *generation.args.Pet;
    const PetDemand& mainDemand = *generation.state.MainDemand;
    // The share depends on how many demands the pet has in all, the main one included.
    const float mainShare = generation.settings.RewardProportionByDemandsCount.ValueOr(CountOf(pet.Demands()));
    const auto points = static_cast<float>(CalcDemandPoints(generation));

    // The main demand goes first, because PetQuestModel takes the first demand among the rewards
    // for the main one.
    QuestElements rewards{DemandReward(pet, mainDemand, RoundToInt(mainShare * points))};
    auto others = pet.Demands();
    // This works on a copy, so the pet keeps all its demands.
    std::erase_if(others, [&](const auto& demand) { return demand->ID() == mainDemand.ID(); });
    // With 100 points, a main share of 0.6 and three others, 40 points are left and each gets 13;
    // the fraction is dropped. A pet with a single demand skips the loop, so there is no division
    // by zero.
    for (const auto& demand : others)
        rewards.push_back(DemandReward(pet, *demand, RoundToInt((1 - mainShare) * points) / CountOf(others)));
    rewards.push_back(EvolutionReward(pet, generation.state.CurrentQuestSettings->InteractionPoints));
    return rewards;
}

int CalcDemandPoints(const QuestGeneration& generation) {
    float worth = 0;
    for (const auto& requirement : generation.state.QuestRequires) {
        for (int i = 0; i < requirement->amount; ++i) worth += WorthOf(*requirement->entityModel);
    }
    const float* difficulty = generation.FindDifficulty();
    // A worth of 12, a multiplier of 10 and a difficulty of 1.5 give 120 / 1.5 = 80 points. The
    // same items pay less at a higher difficulty.
    return difficulty ? RoundToInt(worth * static_cast<float>(generation.state.DemandPointsMultiplier) / *difficulty)
                      : 0;
}

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
