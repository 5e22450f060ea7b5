#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Drags the right and bottom edges of a stretched rectangle about, inside the canvas.
class ResizeKnob final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Weak<SceneObject> ResizeRectTransform;
    Weak<SceneObject> CanvasRectTransform;

private:
    Vec2 _previousPointerPosition{0};
};

}  // namespace Fernhollow
