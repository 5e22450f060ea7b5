#pragma once

#include "Engine/Widgets/Layout/LayoutGroup.h"

namespace Fernhollow::Engine {

/// Children one after another along an axis: what rows and columns share.
class LineLayout : public LayoutGroup {
public:
    /// How the children are treated on one axis. With all three off they keep their own size.
    struct Sizing {
        /// The group sets their size from what they ask for.
        bool control = false;
        /// Each counts as flexible, so that together they fill the group.
        bool expand = false;
        /// A scaled child takes up scaled room.
        bool useScale = false;

        bool operator==(const Sizing&) const = default;
    };

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reverse) { Change(_reverseArrangement, reverse); }
    Sizing ChildSizing(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void SetChildSizing(Axis axis, Sizing sizing) { Change(axis == Axis::Horizontal ? _width : _height, sizing); }

    void Arrange(Axis axis) override;

protected:
    LineLayout(Axis mainAxis, Sizing sizing) : _mainAxis(mainAxis), _width(sizing), _height(sizing) {}

    LayoutSize MeasureChildren(Axis axis) override;

private:
    friend Description<LineLayout>;

    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    void PutInSlot(SceneObject& child, Axis axis, float offset, float slot);
    LayoutSize SizeOf(const SceneObject& child, Axis axis) const;
    float ScaleOf(const SceneObject& child, Axis axis) const;

    Axis _mainAxis;
    float _spacing = 0;
    Sizing _width;
    Sizing _height;
    bool _reverseArrangement = false;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(Sizing sizing) : LineLayout(Axis::Horizontal, sizing) {}
    RowLayout() : RowLayout(Sizing()) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(Sizing sizing) : LineLayout(Axis::Vertical, sizing) {}
    ColumnLayout() : ColumnLayout(Sizing()) {}
};

}  // namespace Fernhollow::Engine
