#pragma once

#include "Engine/System/Maths/Curve.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Controls/ToggleGroup.h"

namespace Fernhollow {

/// A group of toggles with a marker that moves to the one that is on.
class ToggleSelector final : public ToggleGroup {
public:
    Weak<SceneObject> Selector;
    Weak<Toggle> Default;
    /// With 0 the marker jumps.
    float TransitionTime = 0;
    Curve TransitionCurve = Curve::Linear();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void HandleToggleChange(Toggle& toggle);

    Weak<Toggle> _current;
    Tween _move;
};

}  // namespace Fernhollow
