/*
 * Turns a grid of booleans into tiles on a map twice as fine as the grid. BuildGrid and BuildCell
 * only choose a range of corners. BuildCorners turns the cells around each corner into a mask, and
 * BuildQuad looks up four tiles from there.
 */
#include "Subsystem/Tilemaps/TileBuilderUtils.h"

#include "Engine/Render/Graphics/Tilemap.h"
#include "Subsystem/Tilemaps/TilePreset.h"

namespace Fernhollow {

namespace {

// Cells outside read as unset, so the field gets an outline along the grid's border too.
int GetValue(const IGrid<bool>& grid, int x, int y) {
    return grid.IsValidPosition(x, y) && grid.Get(x, y);
}

/// Both ends are included.
void BuildCorners(Tilemap& renderer, const TilePreset& preset, const IGrid<bool>& grid, Vec2Int from, Vec2Int to) {
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const int mask = TileBuilderUtils::GetCellMask(grid, x, y);
            TileBuilderUtils::BuildQuad(renderer, preset, mask * TileRulesPreset::Quarters, x, y);
        }
    }
}

}  // namespace

// With only cell (0, 0) set, corner (0, 0) gives 4, (1, 0) gives 8, (0, 1) gives 1 and (1, 1)
// gives 2.
int TileBuilderUtils::GetCellMask(const IGrid<bool>& grid, int x, int y) {
    return GetValue(grid, x, y - 1) + 2 * GetValue(grid, x - 1, y - 1) + 4 * GetValue(grid, x, y) +
           8 * GetValue(grid, x - 1, y);
}

void TileBuilderUtils::BuildQuad(Tilemap& renderer, const TilePreset& preset, int base, int x, int y) {
    renderer.SetTile({2 * x - 1, 2 * y - 1}, preset.GetRuleTile(base));
    renderer.SetTile({2 * x, 2 * y - 1}, preset.GetRuleTile(base + 1));
    renderer.SetTile({2 * x, 2 * y}, preset.GetRuleTile(base + 2));
    renderer.SetTile({2 * x - 1, 2 * y}, preset.GetRuleTile(base + 3));
}

// Three columns have corners 0 to 3, so the inclusive end is the size itself.
void TileBuilderUtils::BuildGrid(Tilemap& renderer, const TilePreset& preset, const IGrid<bool>& grid) {
    BuildCorners(renderer, preset, grid, {0, 0}, {grid.Width(), grid.Height()});
}

void TileBuilderUtils::BuildCell(Tilemap& renderer, const TilePreset& preset, const IGrid<bool>& grid, int x, int y) {
    BuildCorners(renderer, preset, grid, {x, y}, {x + 1, y + 1});
}

}  // namespace Fernhollow
