/*
 * Runs in a child process and prints figures about one window to standard output. The empty window
 * is presented once and measured. For the game, a handler in the input phase waits until it is
 * playable, reports the memory and starts a thread, which posts a minimise event, measures the
 * processor time and posts a quit event.
 */
#include "tools/bench/Game/WindowProbe.h"

#include <iostream>
#include <thread>

#include "Engine/Platform/Window/SdlWindow.h"
#include "Engine/System/Application.h"
#include "Engine/System/Runtime.h"
#include "Game/Desktop/Launch.h"
#include "tools/bench/Game/Usage.h"
#include "tools/drive/Game/GameKnowledge.h"

namespace Fernhollow::WindowProbe {
namespace {

void Report(double figure) {
    // Flushed at once: the benchmark reads it while this process goes on.
    std::cout << Mark << figure << std::endl;  // NOLINT(performance-avoid-endl)
}

void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

void WatchMinimised() {
    using namespace std::chrono_literals;
    SDL_Event minimise{.type = SDL_WINDOWEVENT};
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Send(minimise);
    // Gives the game time to react to the event before the measurement begins.
    std::this_thread::sleep_for(500ms);

    constexpr auto Watched = 2000ms;
    const double before = Usage::ProcessMilliseconds();
    std::this_thread::sleep_for(Watched);
    // The clock covers the threads of the whole process, so 50 ms used in 2000 ms are 2.5 percent,
    // and several busy threads can exceed 100.
    Report((Usage::ProcessMilliseconds() - before) / Watched.count() * 100);
    Send({.type = SDL_QUIT});
}

int RunEmpty() {
    SdlWindow window("Empty");
    window.Show();
    window.Graphics().Clear(window.Pixels(), {});
    window.Graphics().Present();
    Report(Usage::ResidentMegabytes());
    return 0;
}

/// Watches the launch of the real game.
class GameProbe final : public virtual Object {
public:
    /// A frame is on the screen when the next begins.
    void BeginFrame() {
        // Once the watcher has been started it stays joinable, so the report is made a single
        // time.
        if (_watcher.joinable() || !Drive::GameKnowledge().IsPlayable()) return;
        Report(Usage::ResidentMegabytes());
        // The watcher sleeps, which on this thread would hold up the very frames whose cost it
        // measures.
        _watcher = std::jthread(WatchMinimised);
    }

private:
    std::jthread _watcher;
};

}  // namespace

int Run(const std::string& kind) {
    if (kind == "empty") return RunEmpty();
    const auto probe = New<GameProbe>();
    Runtime::On(Phase::Input).Add(probe.Get(), &GameProbe::BeginFrame);
    return Launch("fernhollow", {"content"});
}

}  // namespace Fernhollow::WindowProbe
