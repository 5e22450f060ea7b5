/*
 * Turns changes of the badge text into show, hide and change animations. Enabling starts a short
 * delay, after which the badge subscribes and reads its value for the first time; disabling stops
 * the delay, ends the animations and unsubscribes. Each handler first completes what is still
 * running, so that two animations do not work on the badge at once.
 */
#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Subsystem/NotificationBadge/OptionalAnimators.h"

namespace Fernhollow {

namespace {

constexpr int SubscribeDelayMilliseconds = 15;

}  // namespace

void BaseNotificationBadge::WhenWoken() {
    _isShowed = false;
    BackGO().SetActive(false);
    OptionalAnimators::Rebuild({ShowAnimator, HideAnimator, IdleAnimator, ValueAnimator});
}

void BaseNotificationBadge::WhenEnabled() {
    _delay = ListenSoon();
}

Task<> BaseNotificationBadge::ListenSoon() {
    co_await Milliseconds(SubscribeDelayMilliseconds);
    Subscribe();
    // Catches up with what changed while nobody listened. The last text outlives a disabling, so
    // an unchanged one animates nothing.
    UpdateValue();
}

void BaseNotificationBadge::StopListening() {
    _delay.Stop();
    StopAnimations();
    UnSubscribe();
}

void BaseNotificationBadge::UpdateValue() {
    const std::string value = Value();
    // With the old text at hand, "" to "3" shows the badge, "3" to "4" changes it and "4" to ""
    // hides it.
    const std::string before = std::exchange(_currentValue, value);
    if (value.empty()) {
        if (_isShowed) HandleHide();
    } else if (!_isShowed) {
        HandleShow();
        Text->SetText(value);
    } else if (value != before) {
        HandleValueChange(value);
    }
}

void BaseNotificationBadge::StopAnimations() {
    OptionalAnimators::Complete({IdleAnimator, HideAnimator, ShowAnimator, ValueAnimator});
}

void BaseNotificationBadge::HandleShow() {
    // Completing a pending hide switches the back object off, so this comes before it is switched
    // on.
    StopAnimations();
    _isShowed = true;
    BackGO().SetActive(true);
    OptionalAnimators::PlayThen(ShowAnimator, *this, [this] { OptionalAnimators::Play(IdleAnimator); });
}

void BaseNotificationBadge::HandleHide() {
    StopAnimations();
    _isShowed = false;
    OptionalAnimators::PlayThen(HideAnimator, *this, [this] { BackGO().SetActive(false); });
}

void BaseNotificationBadge::HandleValueChange(const std::string& value) {
    StopAnimations();
    OptionalAnimators::PlayThen(ValueAnimator, *this, [this, value] {
        Text->SetText(value);
        OptionalAnimators::Play(IdleAnimator);
    });
}

DESCRIBE(BaseNotificationBadge) {
    using Badge = BaseNotificationBadge;
    type.Field("BackImage", &Badge::BackImage)
        .Field("Text", &Badge::Text)
        .Field("ShowAnimator", &Badge::ShowAnimator)
        .Field("HideAnimator", &Badge::HideAnimator)
        .Field("IdleAnimator", &Badge::IdleAnimator)
        .Field("ValueAnimator", &Badge::ValueAnimator);
}

}  // namespace Fernhollow
