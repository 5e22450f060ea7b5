#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

/// The least that a window with code of its own looks like.
class ExampleWindow final : public UIWindow {
private:
    void WhenStarted() override;
};

}  // namespace Fernhollow
