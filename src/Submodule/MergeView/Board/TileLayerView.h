#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

class AssetsManager;
class Board;
class MergeViewSettings;
class TileLayer;
class TilePreset;

/// Draws the field under the cells: a rounded outline around the active ones, with the holes cut out.
class TileLayerView final : public Component {
public:
    void Construct(AssetsManager& assetsManager);

    /// Replaces the layers with those of this board, centred on the view.
    void SetupLayers(const Board& board);

    Ref<TileLayer> LayerTemplate;
    Weak<SceneObject> Grid;

private:
    void DestroyLayers();
    TileLayer& GetLayer(TilePreset& preset);

    Weak<MergeViewSettings> _settings;
    OrderedMap<const TilePreset*, Weak<TileLayer>> _layers;
    int _width = 0;
    int _height = 0;
};

}  // namespace Fernhollow
