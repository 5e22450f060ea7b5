#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Subsystem/Screens/ScreenWidget.h"

namespace Fernhollow {

/// Says which of a scene's covers is which.
class ScreensHierarchy final : public Component {
public:
    Weak<ScreenWidget> loadingScreen;
    Weak<ScreenWidget> switchScreen;
};

/// Finds the cover for start-up and the one for changes of screen. The scene must have a `ScreensHierarchy`.
class ScreensManager final : public IInitializable {
public:
    void Initialize() override;

    Weak<ScreenWidget> LoadingScreen;
    Weak<ScreenWidget> SwitchScreen;
};

}  // namespace Fernhollow
