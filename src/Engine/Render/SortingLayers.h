#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace Fernhollow::Engine {

/// The names of the sorting layers, from the back to the front.
inline constexpr std::array<std::string_view, 11> SortingLayers{
    "Background", "Default", "Board", "Bubbles", "HUD", "Drag", "Windows", "Effects", "Tutorial", "Overlay", "Debug"};

/// A place in the drawing order. Graphics of equal depth are drawn in the order of the tree.
struct Depth {
    static constexpr int DefaultLayer = 1;

    /// The place of a name in `SortingLayers`. An empty name is "Default"; so is an unknown one, which is logged.
    static int LayerNamed(std::string_view name);

    int layer = DefaultLayer;
    int order = 0;

    auto operator<=>(const Depth&) const = default;
};

}  // namespace Fernhollow::Engine
