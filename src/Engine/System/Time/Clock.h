#pragma once

#include "Engine/System/Time/DateTime.h"

/// The device's wall clock, which the player can set to anything.
namespace Fernhollow::Engine::Clock {

DateTime UtcNow();
DateTime LocalNow();
/// How far local time is ahead of UTC.
TimeSpan LocalOffset();

/// Replaces the device's clock with one that starts at this moment and only moves with the frames.
void Simulate(DateTime utc, TimeSpan localOffset = {});
/// Moves a simulated clock; the device's own is left alone.
void Advance(TimeSpan span);

}  // namespace Fernhollow::Engine::Clock
