/*
 * Keeps one application state per run and answers where the program and the user's data lie.
 */
#include "Engine/System/Application.h"

#include <cstdlib>

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine {

Application& Application::Current() {
    return PerRun<Application>();
}

std::string Application::Version() {
    return FERNHOLLOW_VERSION;
}

std::filesystem::path Application::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path Application::UserDataFolder(const std::string& name) {
    // An empty variable counts as unset. With HOME at /home/player, the name "Game" then gives
    // /home/player/.local/share/Game.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

Application::Application() : IsDebugBuild(FERNHOLLOW_DEBUG) {}

void Application::SetFocused(bool focused) {
    // The new state is stored before the event goes out, so a handler that asks `IsFocused` sees
    // it.
    if (std::exchange(_focused, focused) != focused) OnFocus.RaiseGuarded(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) OnPause.RaiseGuarded(paused);
}

void Application::Quit(int status) {
    // The first failure sticks: statuses 0, 3 and 5 in turn leave 3.
    if (_exitStatus.value_or(0) == 0) _exitStatus = status;
}

}  // namespace Fernhollow::Engine
