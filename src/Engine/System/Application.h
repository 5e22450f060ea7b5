#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Object/Event.h"

namespace Fernhollow::Engine {

/// The running game as the operating system sees it: its folders, its focus, and its end.
class Application {
public:
    static Application& Current();

    static std::string Version();
    /// Where the executable lies; the baked content is beside it.
    static std::filesystem::path ProgramFolder();
    /// The folder of this name among the user's application data.
    static std::filesystem::path UserDataFolder(const std::string& name);

    Application();

    /// Each raises its event when the state changes.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }

    /// Asks for the run to end after this frame.
    void Quit(int status = 0);
    /// Set once somebody has asked to quit.
    std::optional<int> ExitStatus() const { return _exitStatus; }

    Event<bool> OnFocus;
    Event<bool> OnPause;
    /// Raised when the run ends, before any scene is torn down.
    Event<> OnQuit;

    std::filesystem::path DataFolder;
    /// On in the debug and sanitizer builds.
    bool IsDebugBuild;
    /// Frames a second; 0 follows the display.
    int TargetFrameRate = 0;
    /// While a loading screen is up, frames follow each other at once: it has nothing that needs pacing, and each of
    /// its steps takes a frame.
    bool IsLoading = false;

private:
    bool _focused = true;
    bool _paused = false;
    std::optional<int> _exitStatus;
};

}  // namespace Fernhollow::Engine
