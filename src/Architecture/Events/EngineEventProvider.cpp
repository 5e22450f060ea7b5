/*
 * Passes frame and application events on to listeners through one shared instance, and keeps
 * handles to running routines. Each Update raises the update event, then the one-time listeners,
 * then at most one second tick.
 */
#include "Architecture/Events/EngineEventProvider.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow {

Event<>& EngineEventProvider::OnNextUpdate() {
    EngineEventProvider& hub = Instance();
    return hub._onNextUpdate[hub._filling];
}

AsyncHandle EngineEventProvider::RoutineStart(AsyncHandle routine) {
    auto& routines = Instance()._routines;
    // Finished routines are dropped at each start, so the list does not keep growing.
    std::erase_if(routines, std::mem_fn(&AsyncHandle::IsDone));
    return routines.emplace_back(std::move(routine));
}

void EngineEventProvider::RoutineStopAll() {
    for (const AsyncHandle& routine : std::exchange(Instance()._routines, {})) routine.Stop();
}

void EngineEventProvider::WhenWoken() {
    Application& application = Application::Current();
    application.OnFocus.Add(this, [this](bool focused) { _onApplicationFocusChanged.RaiseGuarded(focused); });
    application.OnPause.Add(this, [this](bool paused) { _onApplicationPauseChanged.RaiseGuarded(paused); });
    application.OnQuit.Add(this, [this] { _onApplicationQuitChanged.RaiseGuarded(); });
}

void EngineEventProvider::Update() {
    _onUpdate.RaiseGuarded();
    RaiseNextUpdate();
    if (_nextSecond >= Time::Now()) return;
    // With _nextSecond at 1 and the time at 3.5, three frames tick, until it reaches 4.
    _nextSecond += 1;
    _onSecondTick.RaiseGuarded();
}

void EngineEventProvider::RaiseNextUpdate() {
    // The index flips before the raise, so a listener added during it waits for the next frame and
    // escapes the Clear.
    Event<>& due = _onNextUpdate[std::exchange(_filling, 1 - _filling)];
    due.RaiseGuarded();
    due.Clear();
}

DESCRIBE(EngineEventProvider) {}

}  // namespace Fernhollow
