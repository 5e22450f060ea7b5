/*
 * Keeps game time and real time side by side in per-run state. `Advance` alone moves them, once a
 * frame, and the getters read what it stored, so every reader within a frame sees the same values.
 */
#include "Engine/System/Time/Time.h"

#include "Engine/Object/PerRun.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine::Time {
namespace {

constexpr double LongestStep = 1.0 / 3;

struct State {
    // The totals are doubles because a float would lose small steps as a run grows long.
    double now = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};

}  // namespace

float Now() {
    return static_cast<float>(PerRun<State>().now);
}

float Delta() {
    return PerRun<State>().delta;
}

float Unscaled() {
    return static_cast<float>(PerRun<State>().unscaled);
}

float UnscaledDelta() {
    return PerRun<State>().unscaledDelta;
}

float SmoothDelta() {
    return PerRun<State>().smoothDelta;
}

int64_t Frame() {
    return PerRun<State>().frame;
}

float Scale() {
    return PerRun<State>().scale;
}

void SetScale(float scale) {
    PerRun<State>().scale = std::max(scale, 0.0f);
}

void Advance(double seconds) {
    auto& time = PerRun<State>();
    // The cap comes before the scale: a one-second frame at scale 2 moves game time by two thirds
    // of a second.
    const double scaled = std::min(seconds, LongestStep) * time.scale;
    time.now += scaled;
    time.unscaled += seconds;
    time.delta = static_cast<float>(scaled);
    time.unscaledDelta = static_cast<float>(seconds);
    // The first frame counts fully, so the average need not climb from 0. Later ones weigh a
    // fifth: 0.010 followed by 0.020 gives 0.012.
    time.smoothDelta = Lerp(time.smoothDelta, time.unscaledDelta, time.frame == 0 ? 1 : 0.2f);
    ++time.frame;
}

}  // namespace Fernhollow::Engine::Time
