#pragma once

namespace Fernhollow {

/// How the pair for a hint is chosen: starting from an edge or a corner, or within the most useful group of twins.
enum class MergeTipLogic {
    None = 0,
    TopDownFirst = 1,
    BottomUpFirst = 2,
    FirstFromTopLeft = 10,
    FirstFromTopRight = 11,
    FirstFromBottomLeft = 12,
    FirstFromBottomRight = 13,
    Random = 20,
    RandomNearest = 21,
    RandomFarest = 22,
};

}  // namespace Fernhollow
