#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

/// Shows the frame rate: green near the display's own, yellow above half of it, and red below.
class FPSCounter final : public Component {
public:
    static Color ColorFor(int fps, int refreshRate);

    Weak<Label> FpsCounter;

private:
    void WhenStarted() override;
    void Update() override;

    int _refreshRate = 0;
};

}  // namespace Fernhollow
