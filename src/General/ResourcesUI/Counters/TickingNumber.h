#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow {

/// Makes the label of its object run from one number to the next. The first, and a step of one, show at once.
class TickingNumber final : public Component {
public:
    void Show(int number);

    float duration = 0.6f;
    /// Hops when the number grows; optional.
    Weak<SceneObject> bouncer;

private:
    void Write(int number);

    std::optional<int> _target;
    int _shown = 0;
    Tween _ticking;
    Tween _bounce;
};

}  // namespace Fernhollow
