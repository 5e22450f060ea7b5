/*
 * Recognises a swipe by comparing where a press starts with where it is canceled, then raises an
 * event for the direction. A press that lasts until the action is performed sets `_performed` and
 * no longer counts, and the next press clears that flag. The blocker's state is followed through
 * its event, while windows are asked about at the end of each press.
 */
#include "Game/Navigation/ScrollSwipeSwitcher.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void ScrollSwipeSwitcher::Construct(UIBlocker& uiBlocker, UIManager& uiManager) {
    _uiBlocker = uiBlocker;
    _uiManager = uiManager;
}

void ScrollSwipeSwitcher::WhenWoken() {
    _press->Started.Add(this, &ScrollSwipeSwitcher::OnClickStarted);
    _press->Performed.Add(this, &ScrollSwipeSwitcher::OnClickPerformed);
    _press->Canceled.Add(this, &ScrollSwipeSwitcher::OnClickCanceled);
    _uiBlocker->OnActiveChange.Add(this, &ScrollSwipeSwitcher::OnActiveChange);
}

void ScrollSwipeSwitcher::WhenEnabled() {
    _position->Enable();
    _press->Enable();
}

void ScrollSwipeSwitcher::WhenDisabled() {
    // Disabling releases a press in progress, and that is no swipe.
    _performed = true;
    // Goes before the position action, because a cancellation caused here still reads the
    // position.
    _press->Disable();
    _position->Disable();
}

void ScrollSwipeSwitcher::OnClickStarted() {
    _startPosition = _position->ReadPosition();
    _performed = false;
}

void ScrollSwipeSwitcher::DetectSwipe(Vec2 endPosition) {
    if (_performed || _blockerActive || _uiManager->IsSomeWindowShowing()) return;
    const Vec2 travel = endPosition - _startPosition;
    // With a minimum of 20, a travel of (30, 10) counts, (15, 0) is too short and (30, 40) is more
    // vertical than sideways. An exact diagonal such as (30, 30) passes.
    if (std::abs(travel.x) < _minSwipeDistance || std::abs(travel.x) < std::abs(travel.y)) return;
    if (!ContainsWorldPoint(Camera::Main().ScreenToWorld(_startPosition))) return;
    travel.x > 0 ? ScrollToLeft() : ScrollToRight();
}

DESCRIBE(ScrollSwipeSwitcher) {
    type.Field("_minSwipeDistance", &ScrollSwipeSwitcher::_minSwipeDistance)
        .Field("_press", &ScrollSwipeSwitcher::_press)
        .Field("_position", &ScrollSwipeSwitcher::_position);
}

}  // namespace Fernhollow
