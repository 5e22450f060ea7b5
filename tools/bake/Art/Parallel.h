#pragma once

#include <cstddef>
#include <functional>

namespace Fernhollow::Bake {

/// Runs `job` for every index below `count`, on all cores. Afterwards throws one error with every job's message.
void InParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace Fernhollow::Bake
