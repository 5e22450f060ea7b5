/*
 * Spaces children evenly along an arc, or along a line if there is no radius, around the middle of
 * the padded area.
 */
#include "Engine/Widgets/Layout/CurvedLayout.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

void CurvedLayout::Arrange(Axis axis) {
    const float middle = Padding().Leading(axis) + (Length(axis) - Padding().Total(axis)) / 2;
    for (int i = 0; i < CountOf(LaidOutChildren()); ++i) {
        SceneObject& child = *LaidOutChildren()[i];
        // The offset leads to the child's centre, while `PlaceChild` wants its leading edge.
        PlaceChild(child, axis, middle + Along(OffsetOf(i) - child.Size() / 2.0f, axis));
    }
}

LayoutSize CurvedLayout::MeasureChildren(Axis axis) {
    // The first child lies as far out as any. Three items of 100 on a line: 2 * 100 + 100 = 300.
    const float block = LaidOutChildren().empty() ? 0 : 2 * std::abs(Along(OffsetOf(0), axis)) + _itemSize;
    return {.preferred = block + Padding().Total(axis)};
}

Vec2 CurvedLayout::OffsetOf(int index) const {
    const float distance = _itemSize * static_cast<float>(2 * index + 1 - CountOf(LaidOutChildren())) / 2;
    if (_radius == 0) return {distance, 0};
    const float angle = distance / _radius;
    // A negative radius also negates the angle, so x keeps its sign and only y flips.
    return Vec2(std::sin(angle), 1 - std::cos(angle)) * _radius;
}

DESCRIBE(CurvedLayout) {
    type.Field("itemSize", &CurvedLayout::_itemSize).Field("radius", &CurvedLayout::_radius);
}

}  // namespace Fernhollow::Engine
