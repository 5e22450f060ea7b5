/*
 * Edits a preset's grid as a whole and describes its fields for reflection.
 */
#include "Core/Merge/Board/BoardPreset.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void BoardPreset::Resize() {
    cells.assign(size.y, std::vector<PresetCell>(size.x));
}

void BoardPreset::Transpose() {
    const auto before = std::move(cells);
    // Resize reads size, so the swap must come first. In a grid of 3 columns and 2 rows, the cell
    // at row 0, column 2 ends at row 2, column 0.
    std::swap(size.x, size.y);
    Resize();
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) cells[row][x] = before.at(x).at(row);
    }
}

void BoardPreset::SetAllActive(bool active) {
    for (auto& row : cells) {
        for (PresetCell& cell : row) cell.active = active;
    }
}

DESCRIBE(PresetCell) {
    type.Field("entity", &PresetCell::entity).Field("covers", &PresetCell::covers).Field("active", &PresetCell::active);
}

DESCRIBE(BoardPreset) {
    type.Field("size", &BoardPreset::size).Field("cells", &BoardPreset::cells);
}

}  // namespace Fernhollow
