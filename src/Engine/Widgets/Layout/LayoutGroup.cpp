/*
 * The common ground of layouts that place children: it picks those that take part, stores the
 * total size per axis, and turns alignment and padding into positions. Derived groups supply
 * `MeasureChildren` and `Arrange`, and place through `PlaceChild`. The child list is made in the
 * horizontal measuring pass and serves the passes after it.
 */
#include "Engine/Widgets/Layout/LayoutGroup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Layout/LayoutElement.h"

namespace Fernhollow::Engine {
namespace {

bool TakesPart(const SceneObject& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return child.ActiveSelf() && !(element && element->Enabled() && element->IgnoreLayout());
}

// `PlaceChild` counts from the parent's top left corner, so both anchors must lie there. Size and
// position are put back because they can depend on the anchors.
void AnchorTopLeft(SceneObject& child) {
    const Vec2 corner(0, 1);
    if (child.AnchorMin() == corner && child.AnchorMax() == corner) return;
    const Vec2 size = child.Size();
    const Vec2 position = child.LocalPosition();
    child.SetAnchors(corner, corner);
    child.SetSize(size);
    child.SetLocalPosition(position);
}

}  // namespace

void LayoutGroup::Measure(Axis axis) {
    // The horizontal pass comes first, so collecting once keeps the same children for the whole
    // rebuild.
    if (axis == Axis::Horizontal) CollectChildren();
    _totals[static_cast<size_t>(axis)] = MeasureChildren(axis);
}

void LayoutGroup::MoveChild(SceneObject& child, Axis axis, float position) {
    child.SetAnchoredPosition(WithAlong(child.AnchoredPosition(), axis, position));
}

void LayoutGroup::PlaceChild(SceneObject& child, Axis axis, float offset, float scale) {
    const float length = Along(child.Size(), axis) * scale;
    const Vec2 pivot = child.Pivot();
    // Offsets run down from the top while y points up, and the position is that of the pivot:
    // offset 10, height 40 and pivot 0.5 give -10 - 20 = -30.
    MoveChild(child, axis, axis == Axis::Horizontal ? offset + length * pivot.x : -offset - length * (1 - pivot.y));
}

float LayoutGroup::Length(Axis axis) const {
    return Along(GetObject().Size(), axis);
}

float LayoutGroup::AlignmentShare(Axis axis) const {
    const int index = static_cast<int>(_childAlignment);
    // The values run in rows of three: MiddleRight is 5, so its column 2 gives a share of 1 and
    // its row 1 gives 0.5.
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float blockLength) const {
    // A centred block of 300 in 500 with 10 of padding at each end starts at 10 + 180 * 0.5 = 100.
    // A block that is too long makes the spare room negative and, if centred, sticks out evenly at
    // both ends.
    return _padding.Leading(axis) + (Length(axis) - blockLength - _padding.Total(axis)) * AlignmentShare(axis);
}

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (const auto& child : GetObject().Children()) {
        if (TakesPart(*child)) _children.emplace_back(child);
    }
    for (const auto& child : _children) AnchorTopLeft(*child);
}

DESCRIBE(LayoutAlignment) {
    using enum LayoutAlignment;
    type.Value("UpperLeft", UpperLeft).Value("UpperCenter", UpperCenter).Value("UpperRight", UpperRight);
    type.Value("MiddleLeft", MiddleLeft).Value("MiddleCenter", MiddleCenter).Value("MiddleRight", MiddleRight);
    type.Value("LowerLeft", LowerLeft).Value("LowerCenter", LowerCenter).Value("LowerRight", LowerRight);
}

DESCRIBE(LayoutPadding) {
    type.Field("left", &LayoutPadding::left)
        .Field("top", &LayoutPadding::top)
        .Field("right", &LayoutPadding::right)
        .Field("bottom", &LayoutPadding::bottom);
}

DESCRIBE(LayoutGroup) {
    type.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

}  // namespace Fernhollow::Engine
