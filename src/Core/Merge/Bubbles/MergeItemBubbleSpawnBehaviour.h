#pragma once

#include "Core/Merge/Items/MergeBonusBehaviour.h"

namespace Fernhollow {

class MergeItemBubbleSpawnSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    Ref<EntityModel> bubbleModel;
    float spawnProbability = 0.1f;
};

/// A merge that makes this item sometimes makes a second one, inside a bubble.
class MergeItemBubbleSpawnBehaviour final : public MergeBonusBehaviour {
public:
    explicit MergeItemBubbleSpawnBehaviour(MergeItemBubbleSpawnSettings& bubbleSpawn) : settings(bubbleSpawn) {}

    const Ref<MergeItemBubbleSpawnSettings> settings;

private:
    void SpawnBonus() override;
};

}  // namespace Fernhollow
