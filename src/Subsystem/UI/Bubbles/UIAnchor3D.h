#pragma once

#include <optional>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {
class Camera;
}

namespace Fernhollow {

/// A point of the world that a bubble follows.
class UIAnchor3D final : public Component {
public:
    /// In pixels, with the zoom as z. The world is flat, so that is 0 unless it is overridden.
    Vec3 ScreenPosition() const;
    /// Has the bubbles catch up with a move of the anchor or the camera.
    void InvokeRefresh() { OnRefresh(); }

    Event<> OnRefresh;

    Weak<Camera> renderCamera;
    std::optional<float> overrideZoom = 0.0f;
};

}  // namespace Fernhollow
