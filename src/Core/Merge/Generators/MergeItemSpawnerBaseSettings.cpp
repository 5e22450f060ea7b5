/*
 * Chooses the behaviour that fits the spawner type, answers what a generator can make and
 * describes the settings for reflection. Items brings the three kinds of main list into one
 * weighted form, and both searches work on that result. They build the list anew on each call, so
 * they cost more than a simple lookup.
 */
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"

#include <algorithm>

#include "Core/Merge/Generators/MergeItemSpawnerBaseBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCumulativeBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemSpawnerBaseSettings::CreateBehaviour() {
    // Random and Sequential share one class, which tells them apart itself; Cumulative needs its
    // own because it counts taps.
    if (spawnerType == SpawnerType::Cumulative) return New<MergeItemSpawnerCumulativeBehaviour>(*this);
    return New<MergeItemSpawnerBaseBehaviour>(*this);
}

WeightedModels MergeItemSpawnerBaseSettings::Items() const {
    if (spawnerType == SpawnerType::Random) return mainSpawnRandom;
    if (spawnerType == SpawnerType::Sequential) return SpawnLists::AsWeighted(mainSpawnSequential);

    // The remaining kind is cumulative. Its chains are flattened into one list, each item weighted
    // by its own weight times that of its chain: a chain of weight 2 with items of 3 and 1 gives 6
    // and 2. A model found in two chains is listed twice.
    WeightedModels all;
    for (const auto& chain : mainSpawnCumulative) {
        for (const auto& item : chain.Items)
            all.push_back({{item.weight * chain.ChainWeight, item.model}, item.covers});
    }
    return all;
}

bool MergeItemSpawnerBaseSettings::HasItem(const EntityModel& model) const {
    // Compares IDs and not addresses, and passes over entries without a model. Covers play no part
    // in the match.
    return std::ranges::any_of(Items(), [&](const auto& entry) { return entry.model && entry.model->ID == model.ID; });
}

bool MergeItemSpawnerBaseSettings::HasChainItem(const MergeChainModel& chain, int lvl) const {
    return SpawnLists::HasChainItem(Items(), chain, lvl);
}

DESCRIBE(SpawnerType) {
    type.Value("Random", SpawnerType::Random)
        .Value("Sequential", SpawnerType::Sequential)
        .Value("Cumulative", SpawnerType::Cumulative);
}

DESCRIBE(CumulativeSpawnerSettings) {
    using Self = CumulativeSpawnerSettings;
    type.Field("ChainWeight", &Self::ChainWeight).Field("Items", &Self::Items).Field("StateImages", &Self::StateImages);
}

DESCRIBE(MergeItemSpawnerBaseSettings) {
    using Self = MergeItemSpawnerBaseSettings;
    // The main lists are all described whatever the type is; spawnerType decides which of them is
    // read.
    type.Field("consumeType", &Self::consumeType)
        .Field("consumeAmount", &Self::consumeAmount)
        .Field("itemsInitial", &Self::itemsInitial)
        .Field("itemsCapacity", &Self::itemsCapacity)
        .Field("destroyWhenEmpty", &Self::destroyWhenEmpty)
        .Field("replaceWithLastSpawn", &Self::replaceWithLastSpawn)
        .Field("spawnerType", &Self::spawnerType)
        .Field("mainSpawnRandom", &Self::mainSpawnRandom)
        .Field("mainSpawnSequential", &Self::mainSpawnSequential)
        .Field("ClickToSpawnCount", &Self::ClickToSpawnCount)
        .Field("mainSpawnCumulative", &Self::mainSpawnCumulative)
        .Field("lastSpawn", &Self::lastSpawn);
}

}  // namespace Fernhollow
