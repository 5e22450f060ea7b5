/*
 * Lays children out in equal cells, filling lines along the start axis. Measuring asks for room by
 * the number of cells, which comes from the constraint or, if flexible, from the length available.
 * Arranging sets the children's sizes in the horizontal pass and places them on both axes in the
 * vertical one, so it relies on that order.
 */
#include "Engine/Widgets/Layout/GridLayout.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
namespace {

/// Keeps a cell that fits exactly from being lost to rounding.
constexpr float FitTolerance = 0.001f;

}  // namespace

LayoutSize GridLayout::MeasureChildren(Axis axis) {
    const auto length = [&](int cells) { return Padding().Total(axis) + BlockLength(axis, cells); };
    if (_constraint != GridConstraint::Flexible) return {length(Capacity(axis)), length(Capacity(axis))};
    // A flexible grid can do with one column but prefers to be about square: 10 children ask for 4
    // columns.
    if (axis == Axis::Horizontal) return {length(1), length(CeilToInt(std::sqrt(LaidOutChildren().size())))};
    // The width is settled by now, so the columns that fit can be counted.
    const float height = length(LinesNeeded(ColumnCount()));
    return {height, height};
}

void GridLayout::Arrange(Axis axis) {
    const auto& children = LaidOutChildren();
    // The cells can only be counted once both lengths are known, but the children need their widths before that.
    if (axis == Axis::Horizontal) {
        for (const auto& child : children) child->SetSize(_cellSize);
        return;
    }
    const Axis otherAxis = _startAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    const int count = CountOf(children);
    // Capped by the children there are, so a single part-filled line is aligned by its real
    // length. At least 1, as it is a divisor below.
    const int perLine = std::max(1, std::min(Capacity(_startAxis), count));
    const int lines = LinesNeeded(perLine);
    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        const bool isShort = _alignsLastLine && line == lines - 1;
        // With 5 children, 3 to a line, the last line counts 5 - 1 * 3 = 2 cells when it is
        // aligned on its own.
        PlaceInCell(*children[i], _startAxis, i % perLine, isShort ? count - line * perLine : perLine);
        PlaceInCell(*children[i], otherAxis, line, lines);
    }
}

int GridLayout::Capacity(Axis axis) const {
    if (_constraint != GridConstraint::Flexible) {
        // The constraint fixes the count on one axis; on the other it follows from the number of
        // children.
        const bool fixed = (_constraint == GridConstraint::FixedColumnCount) == (axis == Axis::Horizontal);
        return fixed ? ConstraintCount() : LinesNeeded(ConstraintCount());
    }
    const float step = Along(_cellSize + _spacing, axis);
    // Cells that take no room all fit, and a zero step must not be divided by.
    if (step <= 0) return std::numeric_limits<int>::max();
    // One spacing is added because the last cell needs none after it: a room of 320 with cells of
    // 100 and spacing 10 holds 330 / 110 = 3. One cell is placed even where none fits.
    return std::max(1,
                    FloorToInt((Length(axis) - Padding().Total(axis) + Along(_spacing, axis) + FitTolerance) / step));
}

int GridLayout::LinesNeeded(int cellsPerLine) const {
    return CeilToInt(static_cast<double>(LaidOutChildren().size()) / cellsPerLine);
}

float GridLayout::BlockLength(Axis axis, int cells) const {
    // Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320.
    return cells == 0 ? 0 : Along(_cellSize + _spacing, axis) * static_cast<float>(cells) - Along(_spacing, axis);
}

void GridLayout::PlaceInCell(SceneObject& child, Axis axis, int cell, int cells) {
    const int corner = static_cast<int>(_startCorner);
    // Relies on the order of `GridCorner`: odd values are on the right, and the last two are at
    // the bottom.
    const bool mirrored = axis == Axis::Horizontal ? corner % 2 == 1 : corner / 2 == 1;
    // Counted from the far end, cell 0 of 3 stands 2 steps in.
    const auto steps = static_cast<float>(mirrored ? cells - 1 - cell : cell);
    PlaceChild(child, axis, StartOffset(axis, BlockLength(axis, cells)) + Along(_cellSize + _spacing, axis) * steps);
}

DESCRIBE(GridCorner) {
    using enum GridCorner;
    type.Value("UpperLeft", UpperLeft).Value("UpperRight", UpperRight);
    type.Value("LowerLeft", LowerLeft).Value("LowerRight", LowerRight);
}

DESCRIBE(GridConstraint) {
    using enum GridConstraint;
    type.Value("Flexible", Flexible).Value("FixedColumnCount", FixedColumnCount).Value("FixedRowCount", FixedRowCount);
}

DESCRIBE(GridLayout) {
    type.Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("startCorner", &GridLayout::_startCorner)
        .Field("startAxis", &GridLayout::_startAxis)
        .Field("constraint", &GridLayout::_constraint)
        .Field("constraintCount", &GridLayout::_constraintCount)
        .Field("alignsLastLine", &GridLayout::_alignsLastLine);
}

}  // namespace Fernhollow::Engine
