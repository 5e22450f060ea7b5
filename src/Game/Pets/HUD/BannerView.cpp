/*
 * Plays a panel's show and hide animations through a helper that is made on the first call to
 * SetShown.
 */
#include "Game/Pets/HUD/BannerView.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

void BannerView::SetShown(bool shown) {
    if (!_helper) _helper = New<ShowHideHelper>(GetObject(), _showAnimator, _hideAnimator, false, true);
    shown ? _helper->Show() : _helper->Hide();
}

void BannerView::WhenDestroyed() {
    // A panel that was never told to show or hide has no helper to dispose.
    if (_helper) _helper->Dispose();
}

DESCRIBE(BannerView) {
    type.Field("_showAnimator", &BannerView::_showAnimator).Field("_hideAnimator", &BannerView::_hideAnimator);
}

}  // namespace Fernhollow
