#pragma once

#include "Core/Merge/Items/MergeBonusBehaviour.h"
#include "General/Entities/EntityModelWeighted.h"

namespace Fernhollow {

class MergeExtraSpawnSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    std::vector<EntityModelWeighted> extraItemSpawned;
};

/// A merge that makes this item drops another beside it.
class MergeExtraSpawnBehaviour final : public MergeBonusBehaviour {
public:
    explicit MergeExtraSpawnBehaviour(MergeExtraSpawnSettings& extraSpawn) : settings(extraSpawn) {}

    const Ref<MergeExtraSpawnSettings> settings;

private:
    void SpawnBonus() override;
};

}  // namespace Fernhollow
