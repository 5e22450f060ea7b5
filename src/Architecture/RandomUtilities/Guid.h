#pragma once

#include <string>

namespace Fernhollow {

/// A random ID of 36 characters, in lower case with hyphens. It comes from the engine's generator, so a seed repeats
/// it.
std::string NewGuid();

}  // namespace Fernhollow
