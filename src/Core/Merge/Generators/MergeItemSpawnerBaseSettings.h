#pragma once

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Sources/SpawnLists.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

enum class SpawnerType { Random = 0, Sequential = 1, Cumulative = 2 };

/// One of the things that a cumulative generator may grow over a cycle of taps.
struct CumulativeSpawnerSettings {
    float Weight() const { return ChainWeight; }

    float ChainWeight = 0;
    WeightedModels Items;
    /// The generator's picture, by the number of taps so far. With none it shows the model's icon.
    std::vector<Ref<Sprite>> StateImages;
};

/// What a generator makes, what a tap costs, and what becomes of it when it is empty.
class MergeItemSpawnerBaseSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsRequire> Require() const override { return SettingsRequire{TypeOf<MergeItemBaseSettings>()}; }

    /// Everything that it can make, whatever its kind.
    WeightedModels Items() const;
    bool HasItem(const EntityModel& model) const;
    /// Whether it makes an item of the chain, at this level or below.
    bool HasChainItem(const MergeChainModel& chain, int lvl) const;

    /// None makes taps free.
    GameResourceType consumeType = GameResourceType::None;
    int consumeAmount = 0;
    int itemsInitial = 15;
    /// A recharge begins when its amount fits below this.
    int itemsCapacity = 15;
    bool destroyWhenEmpty = true;
    /// It turns into its last spawn instead of vanishing; with no `lastSpawn` it then simply stays.
    bool replaceWithLastSpawn = true;

    SpawnerType spawnerType = SpawnerType::Random;
    WeightedModels mainSpawnRandom;
    ModelSequence mainSpawnSequential;
    int ClickToSpawnCount = 0;
    std::vector<CumulativeSpawnerSettings> mainSpawnCumulative;
    WeightedModels lastSpawn;
};

}  // namespace Fernhollow
