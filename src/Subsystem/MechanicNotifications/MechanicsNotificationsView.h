#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

/// The animated mark on a feature that has just been unlocked.
class MechanicsNotificationsView final : public Component {
public:
    Weak<SceneObject> backGO;
    /// Each may be left out.
    Weak<TweenAnimator> showAnimator;
    Weak<TweenAnimator> hideAnimator;
    Weak<TweenAnimator> idleAnimator;

    /// Also switches the view's own object, so hiding is immediate.
    void SetShow(bool status);

private:
    void WhenWoken() override;
    void WhenDisabled() override { StopAnimations(); }
    void WhenDestroyed() override { StopAnimations(); }

    void StopAnimations();
};

}  // namespace Fernhollow
