#pragma once

#include <filesystem>
#include <optional>

#include "Engine/Object/Event.h"
#include "Engine/System/Time/DateTime.h"

namespace Fernhollow::Engine {

/// The stages of a frame, in order.
enum class Phase {
    Input,
    /// Zero or more times a frame, once for each `Time::FixedDelta`.
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Destroy,
    Layout,
    Render,
    /// Not part of a frame: once, when the run ends.
    Shutdown,
};

/// One run of the engine, from start to clean end; there is one at a time. Whoever holds it drives the frames: the
/// window's loop, the scripted player or a test.
class Runtime {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Without one, every run differs.
        std::optional<uint64_t> seed;
        /// Starts a simulated clock here instead of reading the device's.
        std::optional<DateTime> utc;
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    /// Raises the quit event, tears the scenes down and drops all process-wide state.
    ~Runtime();

    /// Runs one frame that lies this many real seconds after the last. An exception in a listener is logged.
    void Step(double seconds = 1.0 / 60);

    /// Where the engine's systems hook in. Game code uses a component's callbacks or the event hub.
    static Event<>& On(Phase phase);

private:
    float _fixedTimeOwed = 0;
};

}  // namespace Fernhollow::Engine
