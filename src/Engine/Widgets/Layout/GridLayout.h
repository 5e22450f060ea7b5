#pragma once

#include "Engine/Widgets/Layout/LayoutGroup.h"

namespace Fernhollow::Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size, line after line from a corner.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    GridCorner StartCorner() const { return _startCorner; }
    Axis StartAxis() const { return _startAxis; }
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return std::max(1, _constraintCount); }

    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    void SetStartCorner(GridCorner corner) { Change(_startCorner, corner); }
    void SetStartAxis(Axis axis) { Change(_startAxis, axis); }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    void SetConstraintCount(int count) { Change(_constraintCount, std::max(1, count)); }
    /// Off, a short last line starts where the full ones do; on, it is aligned on its own, so centred children stay
    /// centred.
    void SetAlignsLastLine(bool aligns) { Change(_alignsLastLine, aligns); }

    /// The cells of a full row, however many children there are.
    int ColumnCount() const { return Capacity(Axis::Horizontal); }

    void Arrange(Axis axis) override;

protected:
    LayoutSize MeasureChildren(Axis axis) override;

private:
    friend Description<GridLayout>;

    int Capacity(Axis axis) const;
    int LinesNeeded(int cellsPerLine) const;
    float BlockLength(Axis axis, int cells) const;
    void PlaceInCell(SceneObject& child, Axis axis, int cell, int cells);

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridCorner _startCorner = GridCorner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _alignsLastLine = false;
};

}  // namespace Fernhollow::Engine
