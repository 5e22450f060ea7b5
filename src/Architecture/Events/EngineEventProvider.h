#pragma once

#include <array>
#include <vector>

#include "Architecture/Patterns/SingletonComponent.h"
#include "Engine/Async/Task.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

/// Where plain classes hook into the frame: `EngineEventProvider::OnSecondTick().Add(this, &Shop::Refresh)`.
/// A listener's exception is logged, and the others are still called.
class EngineEventProvider final : public SingletonComponent<EngineEventProvider> {
public:
    static Event<>& OnUpdate() { return Instance()._onUpdate; }
    /// Its listeners are called once, after the next `OnUpdate`, and then dropped.
    static Event<>& OnNextUpdate();
    /// At each whole second of game time; after a stall, once a frame until it has caught up.
    static Event<>& OnSecondTick() { return Instance()._onSecondTick; }
    static Event<>& OnFixedUpdate() { return Instance()._onFixedUpdate; }
    static Event<>& OnLateUpdate() { return Instance()._onLateUpdate; }

    static Event<bool>& OnApplicationFocusChanged() { return Instance()._onApplicationFocusChanged; }
    static Event<bool>& OnApplicationPauseChanged() { return Instance()._onApplicationPauseChanged; }
    static Event<>& OnApplicationQuitChanged() { return Instance()._onApplicationQuitChanged; }

    /// Takes a coroutine that has just been called under the hub's control. It still ends with its own object, so a
    /// component whose work must go on while it is switched off passes a `Task<>` rather than a `Routine`.
    static AsyncHandle RoutineStart(AsyncHandle routine);
    static void RoutineStop(const AsyncHandle& routine) { routine.Stop(); }
    static void RoutineStopAll();

private:
    void WhenWoken() override;
    void FixedUpdate() override { _onFixedUpdate.RaiseGuarded(); }
    void Update() override;
    void LateUpdate() override { _onLateUpdate.RaiseGuarded(); }
    void RaiseNextUpdate();

    Event<> _onUpdate;
    /// One takes new listeners while the other is raised.
    std::array<Event<>, 2> _onNextUpdate;
    size_t _filling = 0;
    Event<> _onSecondTick;
    Event<> _onFixedUpdate;
    Event<> _onLateUpdate;
    Event<bool> _onApplicationFocusChanged;
    Event<bool> _onApplicationPauseChanged;
    Event<> _onApplicationQuitChanged;
    float _nextSecond = 0;
    std::vector<AsyncHandle> _routines;
};

}  // namespace Fernhollow
