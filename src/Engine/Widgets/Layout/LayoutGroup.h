#pragma once

#include <array>
#include <vector>

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow::Engine {

/// Where the block of children sits in a group that is larger.
enum class LayoutAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A group's inner margin. Content writes `[left, top, right, bottom]`.
struct LayoutPadding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    bool operator==(const LayoutPadding&) const = default;
};

/// Places its object's active children, which it anchors to the top left corner. Offsets along an axis count from the
/// left or from the top.
class LayoutGroup : public LayoutComponent {
public:
    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(const LayoutPadding& padding) { Change(_padding, padding); }
    LayoutAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(LayoutAlignment alignment) { Change(_childAlignment, alignment); }

    /// The children that took part in the last rebuild, and the size that they asked for together.
    const std::vector<Weak<SceneObject>>& LaidOutChildren() const { return _children; }
    LayoutSize TotalSize(Axis axis) const { return _totals[static_cast<size_t>(axis)]; }

    void Measure(Axis axis) final;

protected:
    void WhenChildrenChanged() override { SetDirty(); }

    virtual LayoutSize MeasureChildren(Axis axis) = 0;
    /// Gives the child its anchored position on the axis. Override it to have children glide there.
    virtual void MoveChild(SceneObject& child, Axis axis, float position);

    /// Puts the child's leading edge at the offset, as if it had this scale.
    void PlaceChild(SceneObject& child, Axis axis, float offset, float scale = 1);
    float Length(Axis axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentShare(Axis axis) const;
    /// Where an aligned block of this length begins.
    float StartOffset(Axis axis, float blockLength) const;

private:
    friend Description<LayoutGroup>;

    void CollectChildren();

    LayoutPadding _padding;
    LayoutAlignment _childAlignment = LayoutAlignment::UpperLeft;
    std::vector<Weak<SceneObject>> _children;
    std::array<LayoutSize, 2> _totals;
};

}  // namespace Fernhollow::Engine
