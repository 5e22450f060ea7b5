#pragma once

#include "Game/Unlocks/UnlockRule.h"
#include "Subsystem/MechanicNotifications/MechanicButtonView.h"

namespace Fernhollow {

/// A rule whose button is padlocked while the feature is closed.
class ButtonLockRule : public UnlockRule {
public:
    Weak<MechanicButtonView> buttonView;

protected:
    void UpdateView() override { buttonView->SetLock(IsClosed()); }
};

/// The social window is open from the start.
class SocialWindowMechanic final : public ButtonLockRule {
public:
    std::string Id() const override { return "SocialWindow"; }

private:
    bool IsReached() const override { return true; }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

}  // namespace Fernhollow
