#pragma once

#include <vector>

#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {

/// Colours over time. Content writes `{keys: [[0, "#ffffff"], [1, "#ffffff00"]]}`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

}  // namespace Fernhollow::Engine
