#pragma once

#include <cstdint>

namespace Fernhollow {

/// The names of the game's reusable animations. `FXManager` gives the profile of each.
enum class AnimationSlots : int32_t {
    None = 0,
    Default = 1,
    /// Needs a start and an end scale.
    MergeSpawnCurve = 1001,
    MergeDestroyCurve = 1002,
    MergeBounceTap = 1003,
    MergeBounceSelect = 1004,
    MergeBounceTip = 1005,
    /// This and all that follow need a target point.
    MergeDropCurve = 1006,
    MergeSpawnFlyCurve = 1007,
    FXCollectBonusDrop = 2001,
    FXCollectBonusFly = 2002,
    FXCollectItemDrop = 3001,
    FXCollectItemFly = 3002,
    FXCollectPrestige = 4001,
};

}  // namespace Fernhollow
