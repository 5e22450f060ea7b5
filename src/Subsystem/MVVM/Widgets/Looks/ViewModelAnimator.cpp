/*
 * Starts or stops the animation to match the bound bool at each refresh, and does nothing for a
 * value of another type.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelAnimator.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelAnimator::Refresh() {
    ViewModel::Refresh();
    if (!animator || !animator->sequence || !GetValue().Is<bool>()) return;
    const bool shouldPlay = GetValue().To<bool>() != inverse;
    // A refresh that changes nothing must not call Play again on a running animation.
    if (shouldPlay == animator->sequence.IsPlaying()) return;
    shouldPlay ? animator->Play() : animator->Stop();
}

DESCRIBE(ViewModelAnimator) {
    type.Field("animator", &ViewModelAnimator::animator).Field("inverse", &ViewModelAnimator::inverse);
}

}  // namespace Fernhollow
