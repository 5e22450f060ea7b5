/*
 * Adds a sliding knob to a toggle: each change of state starts a routine that moves it over
 * several frames, or puts it in place at once if the switch has only just appeared.
 */
#include "Engine/Widgets/Controls/ToggleSwitch.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {
namespace {

constexpr float SlideRate = 24;

}  // namespace

void ToggleSwitch::WhenEnabled() {
    // Must come first: the base call shows the state, and `SlideKnob` compares this frame.
    _shownInFrame = Time::Frame();
    Toggle::WhenEnabled();
}

void ToggleSwitch::ShowState() {
    Toggle::ShowState();
    // Two slides at once would pull the knob both ways.
    _slide.Stop();
    if (_knob) _slide = SlideKnob(IsOn() ? _travel : -_travel);
}

Routine ToggleSwitch::SlideKnob(float x) {
    const Vec2 goal(x, _knob->AnchoredPosition().y);
    // A switch that is being set up has not been seen in its old state.
    const bool seen = IsActiveAndEnabled() && Time::Frame() != _shownInFrame;
    while (seen && glm::distance(_knob->AnchoredPosition(), goal) > 0.5f) {
        // Each frame leaves exp(-24 * seconds) of the way, about 0.67 at 60 frames a second, so
        // the pace does not depend on the frame rate.
        _knob->SetAnchoredPosition(Lerp(goal, _knob->AnchoredPosition(), std::exp(-SlideRate * Time::UnscaledDelta())));
        co_await NextFrame();
    }
    _knob->SetAnchoredPosition(goal);
}

DESCRIBE(ToggleSwitch) {
    type.Field("knob", &ToggleSwitch::_knob).Field("travel", &ToggleSwitch::_travel);
}

}  // namespace Fernhollow::Engine
