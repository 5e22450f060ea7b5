#pragma once

#include "Core/Merge/Generators/GeneratorBehaviour.h"

namespace Fernhollow {

class MergeItemSpawnerCumulativeSave final : public GeneratorSave {
public:
    int chainIdx = 0;
    int clickCount = 0;
};

/// A generator that grows each item over several paid taps. The first tap decides what grows; only the last uses a
/// charge.
class MergeItemSpawnerCumulativeBehaviour final : public GeneratorBehaviour {
public:
    explicit MergeItemSpawnerCumulativeBehaviour(MergeItemSpawnerBaseSettings& spawnerSettings)
        : GeneratorBehaviour(spawnerSettings) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemSpawnerCumulativeSave>(); }
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    int ChainIdx() const { return _chainIdx; }
    /// The taps of the current cycle; 0 between cycles.
    int ClickCount() const { return _clickCount; }
    /// The picture that shows how far the cycle has come.
    Sprite* CurrentImage() const;

    /// After every paid tap.
    Event<> OnClick;

private:
    bool HasOutput() const override { return !settings->mainSpawnCumulative.empty(); }
    void HandlePaidTap(BoardCell& room) override;
    bool ReplacesWithLastSpawn() const override { return false; }

    int _chainIdx = 0;
    int _clickCount = 0;
};

}  // namespace Fernhollow
