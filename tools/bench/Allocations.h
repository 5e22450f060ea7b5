#pragma once

#include <cstddef>

namespace Fernhollow {

/// How often this thread has called `operator new` so far.
std::size_t AllocationCount();

}  // namespace Fernhollow
