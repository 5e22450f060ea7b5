#pragma once

namespace Fernhollow {

/// The end of the tutorial, told to the attribution service directly rather than through the analytics facade, and so
/// told whether or not the game has analytics settings.
class TutorialCompleteAttribution {
public:
    /// The attribution service's name for the event, where the settings give none.
    static constexpr const char* DefaultToken = "pv7wnd";

    /// Writes the console line and tracks the event, under the settings' token when there are settings with one.
    static void Send();
};

}  // namespace Fernhollow
