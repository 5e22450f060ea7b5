/*
 * Measures and places children in a line, one axis at a time. `MeasureChildren` sums their sizes
 * along the main axis and takes the largest across it; `Arrange` later reads the main axis total
 * through `TotalSize`, so that axis has to be measured before it is arranged. Both passes go
 * through `SizeOf` and `ScaleOf`, which keeps them agreed on what a child asks for.
 */
#include "Engine/Widgets/Layout/LineLayout.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

LayoutSize LineLayout::MeasureChildren(Axis axis) {
    const auto combine = [&](float& total, float value) {
        total = axis == _mainAxis ? total + value : std::max(total, value);
    };
    LayoutSize total;
    for (const auto& child : LaidOutChildren()) {
        const LayoutSize size = SizeOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        combine(total.min, size.min * scale);
        combine(total.preferred, size.preferred * scale);
        combine(total.flexible, size.flexible * scale);
    }
    // Without the check for an empty group, `size() - 1` would wrap around to a huge number.
    const size_t gaps = axis == _mainAxis && !LaidOutChildren().empty() ? LaidOutChildren().size() - 1 : 0;
    const float room = Padding().Total(axis) + _spacing * static_cast<float>(gaps);
    return {total.min + room, total.preferred + room, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
    axis == _mainAxis ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    const Axis axis = _mainAxis;
    const LayoutSize total = TotalSize(axis);
    const float spare = std::max(0.0f, Length(axis) - total.preferred);
    // Spare room is shared by weight: 60 spare over weights 1 and 2 gives 20 and 40. With no
    // weights it shifts the whole block by the alignment instead.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // In a group that is too short, each child gives up the same share: totals of 100 and 200 in a
    // length of 150 give 0.5, so a child asking for 20 to 60 gets 40.
    const float preferredShare = InverseLerp(total.min, total.preferred, Length(axis));

    float offset = Padding().Leading(axis) + (total.flexible > 0 ? 0 : spare * AlignmentShare(axis));
    const auto& children = LaidOutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[_reverseArrangement ? children.size() - 1 - i : i];
        const LayoutSize size = SizeOf(child, axis);
        const float slot = Lerp(size.min, size.preferred, preferredShare) + size.flexible * sparePerWeight;
        PutInSlot(child, axis, offset, slot);
        offset += slot * ScaleOf(child, axis) + _spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float inner = Length(axis) - Padding().Total(axis);
    for (const auto& child : LaidOutChildren()) {
        const LayoutSize size = SizeOf(*child, axis);
        // With 100 inside, a child that prefers 60 gets 60 and a flexible one 100, but a minimum
        // of 120 wins and overflows.
        const float slot = std::max(size.min, size.flexible > 0 ? inner : std::min(inner, size.preferred));
        PutInSlot(*child, axis, StartOffset(axis, slot * ScaleOf(*child, axis)), slot);
    }
}

void LineLayout::PutInSlot(SceneObject& child, Axis axis, float offset, float slot) {
    // The size goes first, because the next line reads it back to align the child in its slot.
    if (ChildSizing(axis).control) child.SetSize(WithAlong(child.Size(), axis, slot));
    PlaceChild(child, axis, offset + (slot - Along(child.Size(), axis)) * AlignmentShare(axis), ScaleOf(child, axis));
}

LayoutSize LineLayout::SizeOf(const SceneObject& child, Axis axis) const {
    const Sizing sizing = ChildSizing(axis);
    const float own = Along(child.Size(), axis);
    LayoutSize size = sizing.control ? Layout::SizeOf(child, axis) : LayoutSize{own, own, 0};
    if (sizing.expand) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

float LineLayout::ScaleOf(const SceneObject& child, Axis axis) const {
    return ChildSizing(axis).useScale ? Along(child.Scale(), axis) : 1;
}

DESCRIBE(LineLayout::Sizing) {
    type.Field("control", &LineLayout::Sizing::control)
        .Field("expand", &LineLayout::Sizing::expand)
        .Field("useScale", &LineLayout::Sizing::useScale);
}

DESCRIBE(LineLayout) {
    type.Field("spacing", &LineLayout::_spacing)
        .Field("width", &LineLayout::_width)
        .Field("height", &LineLayout::_height)
        .Field("reverseArrangement", &LineLayout::_reverseArrangement);
}

DESCRIBE(RowLayout) {}
DESCRIBE(ColumnLayout) {}

}  // namespace Fernhollow::Engine
