#pragma once

#include <cstdint>

#include "Engine/Object/Object.h"

/// Frame time in seconds since the run began. It stands still within a frame.
namespace Fernhollow::Engine::Time {

constexpr float FixedDelta = 0.02f;

/// Game time: follows `Scale`, and moves by at most a third of a second a frame.
float Now();
float Delta();

/// Real time.
float Unscaled();
float UnscaledDelta();
/// The real frame time, averaged over the last few frames.
float SmoothDelta();

int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins a frame that lies this many real seconds after the last. For `Runtime`.
void Advance(double seconds);

}  // namespace Fernhollow::Engine::Time
