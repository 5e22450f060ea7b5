#pragma once

#include <string>
#include <vector>

#include "Engine/Render/SortingLayers.h"

namespace Fernhollow::DataUtils {

/// The names of the sorting layers from the back to the front, to pick from.
inline std::vector<std::string> SortingLayers() {
    return {Engine::SortingLayers.begin(), Engine::SortingLayers.end()};
}

}  // namespace Fernhollow::DataUtils
