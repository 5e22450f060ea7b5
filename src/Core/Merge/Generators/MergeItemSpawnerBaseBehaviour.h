#pragma once

#include "Core/Merge/Generators/GeneratorBehaviour.h"

namespace Fernhollow {

class MergeItemSpawnerBaseSave final : public GeneratorSave {};

/// A generator that makes an item on every tap, at random or in a fixed order.
class MergeItemSpawnerBaseBehaviour final : public GeneratorBehaviour {
public:
    explicit MergeItemSpawnerBaseBehaviour(MergeItemSpawnerBaseSettings& spawnerSettings)
        : GeneratorBehaviour(spawnerSettings) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemSpawnerBaseSave>(); }
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    /// What a tap would make now; without a model when there is nothing to pick from.
    EntityModelWithCovers TryGetSpawnModel() const;

private:
    bool IsSequential() const { return settings->spawnerType == SpawnerType::Sequential; }
    bool HasOutput() const override;
    void HandlePaidTap(BoardCell& room) override;
    bool ReplacesWithLastSpawn() const override { return settings->replaceWithLastSpawn; }
};

}  // namespace Fernhollow
