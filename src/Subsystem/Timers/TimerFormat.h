#pragma once

#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::TimerFormat {

/// A duration in the player's language: " 1h 2m 5s ". Each part ends with a space, and one more follows the days.
std::string GetCurrentFormat(int seconds);

}  // namespace Fernhollow::TimerFormat
