/*
 * Keeps live sorting values beside the authored ones and writes them to the canvas in Refresh.
 * SetSorting changes only the live values, which leaves the authored ones for Reset to return to.
 */
#include "Subsystem/UI/UICanvasLayer.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void UICanvasLayer::SetSorting(const std::string& newLayer, int newOrder, bool raycast) {
    _currentLayer = newLayer;
    _currentOrder = newOrder;
    _currentRaycast = raycast;
    Refresh();
}

void UICanvasLayer::Refresh() {
    Canvas& canvas = TargetCanvas();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(_currentLayer.empty() ? "Default" : _currentLayer);
    canvas.SetSortingOrder(_currentOrder);
    canvas.SetRaycasts(_currentRaycast);
}

Canvas& UICanvasLayer::TargetCanvas() const {
    return *Weak<Canvas>(GetObject().GetComponent<Canvas>());
}

void UICanvasLayer::WhenWoken() {
    _currentLayer = layer;
    _currentOrder = order;
    _currentRaycast = enableRaycast;
    // Without applyOnAwake the canvas keeps its own settings until SetSorting or Refresh is
    // called, although the live values already match the authored ones.
    if (applyOnAwake) Refresh();
}

DESCRIBE(UICanvasLayer) {
    type.Field("layer", &UICanvasLayer::layer)
        .Field("order", &UICanvasLayer::order)
        .Field("enableRaycast", &UICanvasLayer::enableRaycast)
        .Field("applyOnAwake", &UICanvasLayer::applyOnAwake);
}

}  // namespace Fernhollow
