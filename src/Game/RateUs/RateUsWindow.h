#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class RateUsManager;

/// A row of stars, all lit at first. An unlit star is transparent, and shows the outline behind it.
class RateUsWindow final : public UIWindow {
public:
    void Construct(RateUsManager& rateUsManager);
    void Show() override;
    void Hide(bool instant) override;

    std::vector<Weak<Button>> Buttons;

private:
    friend Description<RateUsWindow>;

    void WhenStarted() override;
    void HandleOnStarClick(int idx);
    void HandleOnOkClick();
    void HandleDontAskToggleClick(bool on);

    Weak<Toggle> _dontAskToggle;
    Weak<Button> _okButton;
    Weak<RateUsManager> _rateUsManager;
    int _rate = 0;
};

}  // namespace Fernhollow
