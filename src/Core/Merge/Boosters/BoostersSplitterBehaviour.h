#pragma once

#include "Core/Merge/Boosters/BoosterBehaviour.h"

namespace Fernhollow {

class BoostersSplitterSettings final : public BoostersSettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
};

/// Splits an item into two of the level below. The second always has room: the booster has just left a cell.
class BoostersSplitterBehaviour final : public BoosterBehaviour {
public:
    explicit BoostersSplitterBehaviour(BoostersSplitterSettings& splitter) : BoosterBehaviour(splitter, "Split") {}

private:
    EntityModel* ResultFor(const MergeItemBaseBehaviour& target) const override;
    void SpawnMore(EntityModel& result, Vec2 position, const BoardCell& cell) override;
};

}  // namespace Fernhollow
