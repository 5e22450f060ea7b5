#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class SkeletonGraphic;
}
class MagicalTimerModel;
class TimerView;
class TweenAnimator;

/// Shows a `MagicalTimerModel`: the countdown, and a figure that plays the animation named after the state.
class MagicalTimerView final : public Component {
public:
    void SetModel(MagicalTimerModel* model);

private:
    friend Description<MagicalTimerView>;

    void UpdateTimerState();

    Weak<TimerView> _timerView;
    Weak<SkeletonGraphic> _skeletonGraphic;
    Weak<TweenAnimator> _showTimerAnimator;
    Weak<TweenAnimator> _hideTimerAnimator;
    Ref<MagicalTimerModel> _model;
    bool _showTimer = true;
};

}  // namespace Fernhollow
