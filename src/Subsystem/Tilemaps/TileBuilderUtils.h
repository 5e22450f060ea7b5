#pragma once

#include "Subsystem/Tilemaps/Grid2D.h"

namespace Fernhollow {

namespace Engine {
class Tilemap;
}
class TilePreset;

/// Lays tiles by corners: each corner of the grid gets four tiles, half a cell large, chosen by which of the four cells
/// around it are set. Corner (x, y) is the lower left one of cell (x, y).
namespace TileBuilderUtils {

/// 1 is the cell below right of the corner, 2 below left, 4 above right and 8 above left.
int GetCellMask(const IGrid<bool>& grid, int x, int y);
/// Lays the four entries of the rule table from `base` on around the corner.
void BuildQuad(Tilemap& renderer, const TilePreset& preset, int base, int x, int y);
void BuildGrid(Tilemap& renderer, const TilePreset& preset, const IGrid<bool>& grid);
/// Only the four corners of one cell.
void BuildCell(Tilemap& renderer, const TilePreset& preset, const IGrid<bool>& grid, int x, int y);

}  // namespace TileBuilderUtils

}  // namespace Fernhollow
