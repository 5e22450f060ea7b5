#pragma once

#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow::Engine {

/// A toggle whose knob slides to the right when it is on.
class ToggleSwitch final : public Toggle {
private:
    friend Description<ToggleSwitch>;

    void WhenEnabled() override;
    void ShowState() override;
    Routine SlideKnob(float x);

    Weak<SceneObject> _knob;
    /// How far the knob goes to either side of its anchor.
    float _travel = 34;
    int64_t _shownInFrame = 0;
    Routine _slide;
};

}  // namespace Fernhollow::Engine
