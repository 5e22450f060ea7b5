#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Canvas;
}

namespace Fernhollow {

/// Scales a canvas to the width of a tall screen, and to the height of a squat one.
class AdoptCanvasWidth : public Component {
public:
    void SnapshotScreenParameters();
    void RefreshScaler();

    /// The height over the width from which a screen counts as tall.
    float minAspect = 1.77f;

private:
    friend Description<AdoptCanvasWidth>;

    void WhenWoken() override;
    void Update() override;

    Weak<Canvas> _scaler;
    float _aspect = 0;
};

/// The same for trying layouts out: it leaves the canvas alone until its first frame.
class Adopt final : public AdoptCanvasWidth {
private:
    void WhenWoken() override {}
};

}  // namespace Fernhollow
