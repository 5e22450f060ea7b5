#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Canvas;
}

namespace Fernhollow {

/// Gives the canvas of its object an authored place in the drawing order, which code may change and later restore.
class UICanvasLayer final : public Component {
public:
    /// On the authored layer.
    void SetSorting(int newOrder, bool raycast) { SetSorting(layer, newOrder, raycast); }
    void SetSorting(const std::string& newLayer, int newOrder, bool raycast);
    void Reset() { SetSorting(order, enableRaycast); }
    /// Writes the live values into the canvas.
    void Refresh();

    const std::string& CurrentLayer() const { return _currentLayer; }
    int CurrentOrder() const { return _currentOrder; }
    Canvas& TargetCanvas() const;

    /// Empty for the default layer.
    std::string layer;
    int order = 0;
    bool enableRaycast = true;
    bool applyOnAwake = false;

private:
    void WhenWoken() override;

    std::string _currentLayer;
    int _currentOrder = 0;
    bool _currentRaycast = true;
};

}  // namespace Fernhollow
