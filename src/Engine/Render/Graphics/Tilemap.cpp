/*
 * Keeps sprites in a map by grid position and adds one stretched quad for each filled cell.
 */
#include "Engine/Render/Graphics/Tilemap.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

Sprite* Tilemap::GetTile(Vec2Int position) const {
    const auto found = _tiles.find({position.x, position.y});
    return found == _tiles.end() ? nullptr : found->second.Get();
}

void Tilemap::SetTile(Vec2Int position, Sprite* sprite) {
    // Clearing a position leaves an entry without a sprite, which is why `BuildMesh` tests each
    // one.
    Change(_tiles[{position.x, position.y}], sprite);
}

void Tilemap::ClearAllTiles() {
    _tiles.clear();
    SetMeshDirty();
}

void Tilemap::BuildMesh(Mesh& mesh) {
    // The map is sorted by x and then y, so where textures overlap the columns further right are
    // drawn later.
    for (const auto& [position, sprite] : _tiles) {
        const Vec2 corner(position.first, position.second);
        // With cells of 64, tile (2, 1) covers (128, 64) to (192, 128).
        if (sprite) mesh.AddSprite(*sprite, {corner * _cellSize, (corner + 1.0f) * _cellSize});
    }
}

DESCRIBE(Tilemap) {
    type.Property("cellSize", &Tilemap::CellSize, &Tilemap::SetCellSize).Stored();
}

}  // namespace Fernhollow::Engine
