/*
 * Pairs each animation slot with its name as text for the reflection system. The numbers stay in
 * the header, so a new slot has to be added in both places.
 */
#include "Subsystem/FX/AnimationSlots.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(AnimationSlots) {
    using enum AnimationSlots;
    // The text is written out apart from the enumerator, so renaming one leaves the other as it
    // was.
    type.Value("None", None)
        .Value("Default", Default)
        .Value("MergeSpawnCurve", MergeSpawnCurve)
        .Value("MergeDestroyCurve", MergeDestroyCurve)
        .Value("MergeBounceTap", MergeBounceTap)
        .Value("MergeBounceSelect", MergeBounceSelect)
        .Value("MergeBounceTip", MergeBounceTip)
        .Value("MergeDropCurve", MergeDropCurve)
        .Value("MergeSpawnFlyCurve", MergeSpawnFlyCurve)
        .Value("FXCollectBonusDrop", FXCollectBonusDrop)
        .Value("FXCollectBonusFly", FXCollectBonusFly)
        .Value("FXCollectItemDrop", FXCollectItemDrop)
        .Value("FXCollectItemFly", FXCollectItemFly)
        .Value("FXCollectPrestige", FXCollectPrestige);
}

}  // namespace Fernhollow
