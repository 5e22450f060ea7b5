/*
 * Keeps the cell values in a grid and the tiles in a tilemap, and brings the second in line with
 * the first on request or after a write. Init has to supply the preset before any rebuild.
 */
#include "Subsystem/Tilemaps/TileLayer.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Tilemap.h"
#include "Subsystem/Tilemaps/TileBuilderUtils.h"
#include "Subsystem/Tilemaps/TilePreset.h"

namespace Fernhollow {

void TileLayer::Init(TilePreset& preset, int width, int height) {
    _preset = preset;
    _grid2D.Init(width, height);
}

void TileLayer::Set(int x, int y, bool value) {
    _grid2D.Set(x, y, value);
    // The grid drops a write outside its range, so there is nothing to lay again.
    if (autoRebuild && IsValidPosition(x, y)) RebuildCell(x, y);
}

void TileLayer::RebuildCell(int x, int y) {
    TileBuilderUtils::BuildCell(*_tilemap, *_preset, _grid2D, x, y);
}

void TileLayer::Rebuild() {
    TileBuilderUtils::BuildGrid(*_tilemap, *_preset, _grid2D);
}

void TileLayer::Clear() {
    _tilemap->ClearAllTiles();
}

DESCRIBE(TileLayer) {
    type.Field("_tilemap", &TileLayer::_tilemap).Field("autoRebuild", &TileLayer::autoRebuild);
}

}  // namespace Fernhollow
