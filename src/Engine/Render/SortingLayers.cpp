/*
 * Turns the name of a sorting layer into its index, which is what depths compare.
 */
#include "Engine/Render/SortingLayers.h"

#include "Engine/Object/Console.h"

namespace Fernhollow::Engine {

int Depth::LayerNamed(std::string_view name) {
    // "Board" gives 2. Moving names in the array changes the drawing order, and `DefaultLayer`
    // must stay the index of "Default".
    const auto found = std::ranges::find(SortingLayers, name);
    if (found != SortingLayers.end()) return static_cast<int>(found - SortingLayers.begin());
    if (!name.empty()) {
        Console::Error(fmt::format("There is no sorting layer '{}', only {}", name, fmt::join(SortingLayers, ", ")));
    }
    return DefaultLayer;
}

}  // namespace Fernhollow::Engine
