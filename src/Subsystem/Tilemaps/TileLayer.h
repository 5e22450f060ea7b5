#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Tilemaps/Grid2D.h"

namespace Fernhollow {

namespace Engine {
class Tilemap;
}
class TilePreset;

/// A grid of cells that are set or not, drawn as a field with an outline.
class TileLayer final : public Component, public IGrid<bool> {
public:
    void Init(TilePreset& preset, int width, int height);

    int Width() const override { return _grid2D.Width(); }
    int Height() const override { return _grid2D.Height(); }
    bool Get(int x, int y) const override { return _grid2D.Get(x, y); }
    /// Nothing outside the grid.
    void Set(int x, int y, bool value) override;

    void RebuildCell(int x, int y);
    void Rebuild();
    /// Removes the tiles, and keeps the values.
    void Clear();

    /// Every `Set` lays the tiles around its cell again.
    bool autoRebuild = true;

private:
    friend Description<TileLayer>;

    Weak<Tilemap> _tilemap;
    Ref<TilePreset> _preset;
    Grid2D<bool> _grid2D{0, 0, true};
};

}  // namespace Fernhollow
