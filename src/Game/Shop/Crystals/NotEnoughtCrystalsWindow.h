#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

/// Leads a player who is short of crystals to where the market sells them.
class NotEnoughtCrystalsWindow final : public UIWindow {
private:
    friend Description<NotEnoughtCrystalsWindow>;

    void WhenWoken() override;
    void GoToStore();

    Weak<Button> _toStore;
};

}  // namespace Fernhollow
