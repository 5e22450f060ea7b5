#pragma once

#include <optional>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// A designer's curve. Content writes `{keys: [[0, 0], [0.6, 1.1, 0], [1, 1]]}`: time, value and an optional slope.
/// It runs straight between keys that give no slope, and is level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope;
    };

    std::vector<Key> keys;

    static Curve Linear() { return {{{0, 0}, {1, 1}}}; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace Fernhollow::Engine
