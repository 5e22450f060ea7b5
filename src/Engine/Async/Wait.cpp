/*
 * Turns a duration into an end time when the wait is made, so that each check only compares
 * clocks.
 */
#include "Engine/Async/Wait.h"

#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds) {}

bool Seconds::IsOver() {
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Time::Unscaled() + seconds) {}

bool RealSeconds::IsOver() {
    return Time::Unscaled() >= _end;
}

}  // namespace Fernhollow::Engine
