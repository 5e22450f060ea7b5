#pragma once

#include <map>

#include "Engine/Render/Graphics/WorldGraphic.h"

namespace Fernhollow::Engine {

/// Sprites on a grid without bounds. Tile (0, 0) has its bottom left corner on the object's origin.
class Tilemap final : public WorldGraphic {
public:
    Sprite* GetTile(Vec2Int position) const;
    /// No sprite clears the position.
    void SetTile(Vec2Int position, Sprite* sprite);
    void ClearAllTiles();

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }

private:
    void BuildMesh(Mesh& mesh) override;

    std::map<std::pair<int, int>, Ref<Sprite>> _tiles;
    Vec2 _cellSize{1};
};

}  // namespace Fernhollow::Engine
