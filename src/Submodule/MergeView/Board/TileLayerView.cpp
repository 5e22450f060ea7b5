/*
 * Builds the tile layer drawn beneath a board, setting each tile by whether its cell is active.
 * Setup stores the new size before anything else, because the grid's offset and the Init of a new
 * layer both read it. Layers are made on demand, one for each preset.
 */
#include "Submodule/MergeView/Board/TileLayerView.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Tilemaps/TileLayer.h"
#include "Subsystem/Tilemaps/TilePreset.h"

namespace Fernhollow {

void TileLayerView::Construct(AssetsManager& assetsManager) {
    _settings = assetsManager.RequireModuleSettings<MergeViewSettings>();
}

void TileLayerView::SetupLayers(const Board& board) {
    _width = board.Width;
    _height = board.Height;
    DestroyLayers();

    TileLayer& layer = GetLayer(*_settings->rootTilePreset);
    // Rebuilding is held back while the cells are set, so that it happens once at the end and not
    // for each cell.
    layer.autoRebuild = false;
    for (const auto& cell : board.AllCells) layer.Set(cell->pos.x, cell->pos.y, cell->Active);
    layer.autoRebuild = true;
    layer.Rebuild();
}

void TileLayerView::DestroyLayers() {
    // Half the size, to centre the grid: a board of 7 by 9 moves it to (-3.5, -4.5).
    Grid->SetLocalPosition(Vec2(_width, _height) / -2.0f);
    for (const auto& [preset, layer] : _layers) layer->GetObject().Destroy();
    _layers.clear();
}

TileLayer& TileLayerView::GetLayer(TilePreset& preset) {
    // A new preset gets an empty entry here, which the reference fills in place.
    Weak<TileLayer>& layer = _layers[&preset];
    if (!layer) {
        layer = Instantiate(*LayerTemplate, Grid);
        layer->Init(preset, _width, _height);
    }
    return *layer;
}

DESCRIBE(TileLayerView) {
    type.Field("LayerTemplate", &TileLayerView::LayerTemplate).Field("Grid", &TileLayerView::Grid);
}

}  // namespace Fernhollow
