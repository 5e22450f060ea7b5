#pragma once

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Sources/SpawnLists.h"

namespace Fernhollow {

enum class DropperType { Random = 0, Sequential = 1 };

/// What a chest holds, and what becomes of it when it is empty.
class MergeItemDropperBaseSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsRequire> Require() const override { return SettingsRequire{TypeOf<MergeItemBaseSettings>()}; }

    /// Everything that it can drop, whatever its kind.
    WeightedModels Items() const;
    /// Whether it drops an item of the chain, at this level or below.
    bool HasChainItem(const MergeChainModel& chain, int lvl) const;

    int itemsInitial = 15;
    int itemsCapacity = 15;
    bool destroyWhenEmpty = true;
    /// It turns into its last drop instead of vanishing; with no `lastDrop` it then simply stays.
    bool replaceWithLastDrop = true;
    /// How near an empty cell must be for it to drop untapped.
    int squareRadius = 1;

    DropperType dropperType = DropperType::Random;
    WeightedModels mainDropRandom;
    /// Dropped from the end.
    ModelSequence mainDropSequential;
    WeightedModels lastDrop;
};

}  // namespace Fernhollow
