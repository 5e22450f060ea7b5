/*
 * Lets the player pick a number of stars and passes it to the manager on OK. The star and OK
 * listeners are added when the window starts, while that of the toggle lasts from `Show` to
 * `Hide`. Each `Show` goes back to full stars and an unticked toggle.
 */
#include "Game/RateUs/RateUsWindow.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Game/RateUs/RateUsManager.h"

namespace Fernhollow {

void RateUsWindow::Construct(RateUsManager& rateUsManager) {
    _rateUsManager = rateUsManager;
}

void RateUsWindow::Show() {
    UIWindow::Show();
    HandleOnStarClick(CountOf(Buttons) - 1);
    // The reset comes before the listener is added, so that it is not taken for a tap.
    _dontAskToggle->SetIsOn(false);
    _dontAskToggle->OnValueChanged.Add(this, &RateUsWindow::HandleDontAskToggleClick);
}

void RateUsWindow::Hide(bool instant) {
    UIWindow::Hide(instant);
    _dontAskToggle->OnValueChanged.RemoveAll(this);
}

void RateUsWindow::WhenStarted() {
    UIWindow::WhenStarted();
    for (int i = 0; i < CountOf(Buttons); ++i) Buttons[i]->OnClick.Add(this, [this, i] { HandleOnStarClick(i); });
    _okButton->OnClick.Add(this, &RateUsWindow::HandleOnOkClick);
}

void RateUsWindow::HandleOnStarClick(int idx) {
    for (int i = 0; i < CountOf(Buttons); ++i) {
        // With five stars, a click on index 2 lights stars 0 to 2 and makes the rate 3.
        Buttons[i]->GetObject().GetComponent<Image>()->SetColor(i <= idx ? Color::White() : Color::Clear());
    }
    _rate = idx + 1;
}

void RateUsWindow::HandleOnOkClick() {
    _rateUsManager->Rate(_rate);
    HandleClose();
}

void RateUsWindow::HandleDontAskToggleClick(bool on) {
    // This takes effect at once, without waiting for OK.
    if (on) _rateUsManager->DontShowAgain();
}

DESCRIBE(RateUsWindow) {
    type.Field("Buttons", &RateUsWindow::Buttons)
        .Field("_dontAskToggle", &RateUsWindow::_dontAskToggle)
        .Field("_okButton", &RateUsWindow::_okButton);
}

}  // namespace Fernhollow
