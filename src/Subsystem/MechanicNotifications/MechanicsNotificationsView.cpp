/*
 * Shows or hides the view with up to three animations. SetShow first completes whatever is
 * running, then plays the show animation followed by the idle one, or the hide animation.
 */
#include "Subsystem/MechanicNotifications/MechanicsNotificationsView.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/NotificationBadge/OptionalAnimators.h"

namespace Fernhollow {

void MechanicsNotificationsView::SetShow(bool status) {
    StopAnimations();
    if (status) {
        // Comes after StopAnimations, because completing a hide may run its callback, which turns
        // backGO off.
        backGO->SetActive(true);
        // The idle animation waits for the show animation to end.
        OptionalAnimators::PlayThen(showAnimator, *this, [this] { OptionalAnimators::Play(idleAnimator); });
    } else {
        OptionalAnimators::PlayThen(hideAnimator, *this, [this] { backGO->SetActive(false); });
    }
    GetObject().SetActive(status);
}

void MechanicsNotificationsView::WhenWoken() {
    // Prepares the three animations on waking, ahead of their use in SetShow.
    OptionalAnimators::Rebuild({showAnimator, hideAnimator, idleAnimator});
}

void MechanicsNotificationsView::StopAnimations() {
    OptionalAnimators::Complete({idleAnimator, hideAnimator, showAnimator});
}

DESCRIBE(MechanicsNotificationsView) {
    using View = MechanicsNotificationsView;
    type.Field("backGO", &View::backGO)
        .Field("showAnimator", &View::showAnimator)
        .Field("hideAnimator", &View::hideAnimator)
        .Field("idleAnimator", &View::idleAnimator);
}

}  // namespace Fernhollow
