/*
 * Sets up the per-run clock and generators, then drives frames by moving time first and raising
 * the phase events in order. At the end, quit listeners run before shutdown listeners, and both
 * before the per-run state that holds the phase events is dropped.
 */
#include "Engine/System/Runtime.h"

#include <array>

#include "Engine/Object/PerRun.h"
#include "Engine/System/Application.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/System/Time/Clock.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {
namespace {

struct Phases {
    std::array<Event<>, static_cast<size_t>(Phase::Shutdown) + 1> events;
};

}  // namespace

Runtime::Runtime(const Options& options) {
    Application::Current().DataFolder = options.dataFolder;
    if (options.utc) Clock::Simulate(*options.utc);
    // Comes after `Simulate`, so a simulated clock also fixes the fallback seed.
    const uint64_t seed = options.seed.value_or(Clock::UtcNow().Ticks);
    Random::Shared() = Random(seed);
    Random::Cosmetic() = Random(~seed);
}

Runtime::~Runtime() {
    Application::Current().OnQuit.RaiseGuarded();
    On(Phase::Shutdown).RaiseGuarded();
    EndRun();
}

void Runtime::Step(double seconds) {
    Time::Advance(seconds);
    Clock::Advance(TimeSpan::FromSeconds(seconds));

    On(Phase::Input).RaiseGuarded();
    // What is left over carries to the next frame: 0.05 seconds runs two fixed steps and keeps
    // 0.01 owed.
    for (_fixedTimeOwed += Time::Delta(); _fixedTimeOwed >= Time::FixedDelta; _fixedTimeOwed -= Time::FixedDelta) {
        On(Phase::FixedUpdate).RaiseGuarded();
    }
    using enum Phase;
    for (const Phase phase : {Update, Routines, Tweens, LateUpdate, Destroy, Layout, Render}) On(phase).RaiseGuarded();
    Object::FreeReleased();
}

Event<>& Runtime::On(Phase phase) {
    return PerRun<Phases>().events[static_cast<size_t>(phase)];
}

}  // namespace Fernhollow::Engine
