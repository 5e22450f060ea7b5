/*
 * Copies the target's size, enlarged by the offsets, each late update.
 */
#include "Subsystem/UI/Fitting/RectRepeater.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void RectRepeater::LateUpdate() {
    // A target of 200 by 100 with offsets of 10 on each side gives 220 by 120; the position is
    // left alone.
    if (target) GetObject().SetSize(target->Size() + Vec2(offsets.left + offsets.right, offsets.top + offsets.bottom));
}

DESCRIBE(RectRepeater::Offsets) {
    type.Field("left", &RectRepeater::Offsets::left)
        .Field("right", &RectRepeater::Offsets::right)
        .Field("top", &RectRepeater::Offsets::top)
        .Field("bottom", &RectRepeater::Offsets::bottom);
}

DESCRIBE(RectRepeater) {
    type.Field("target", &RectRepeater::target).Field("offsets", &RectRepeater::offsets);
}

}  // namespace Fernhollow
