/*
 * Lets the base row place its children, then shifts those with an even index by the vertical
 * offset.
 */
#include "Subsystem/SmoothLayout/HorizontalSinusoidLayout.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void HorizontalSinusoidLayout::Arrange(Axis axis) {
    RowLayout::Arrange(axis);
    // The offset is added to the present position, so applying it on the horizontal pass as well
    // would count it twice.
    if (axis != Axis::Vertical) return;
    for (size_t i = 0; i < LaidOutChildren().size(); i += 2) {
        SceneObject& child = *LaidOutChildren()[i];
        child.SetLocalPosition(child.LocalPosition() + Vec2(0, VerticalOffset));
    }
}

DESCRIBE(HorizontalSinusoidLayout) {
    type.Field("VerticalOffset", &HorizontalSinusoidLayout::VerticalOffset);
}

}  // namespace Fernhollow
