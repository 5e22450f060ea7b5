#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Rect.h"

namespace Fernhollow {

/// Keeps a rectangle inside the part of the screen that nothing covers.
class UISafeArea final : public Component {
public:
    void RefreshBounds();

    /// The component's own unless set.
    Weak<SceneObject> rectTransform;
    bool refreshOnAwake = true;

private:
    void WhenWoken() override;
    void Update() override;
    /// True when the screen differs from the one recorded before.
    bool RecordScreen();

    Vec2Int _lastResolution{0};
    Rect _lastSafeArea{};
};

}  // namespace Fernhollow
