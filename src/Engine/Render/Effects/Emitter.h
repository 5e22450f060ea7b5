#pragma once

#include <optional>
#include <vector>

#include "Engine/Render/Effects/Particle.h"

namespace Fernhollow::Engine {

/// A number that is drawn anew for each particle. Content writes `[min, max]`, or `[value]` for always the same.
struct Spread {
    float min = 0;
    std::optional<float> max;

    float Draw() const;
};

/// Where particles start: a round or square area of `shapeScale`, or the rim of the round one.
enum class EmitterShape { Point, Circle, Ring, Box };

/// How the particles of a system begin their lives.
struct Emitter {
    Particle Spawn() const;

    EmitterShape shape = EmitterShape::Point;
    /// The shape's width and height.
    Vec2 shapeScale{1};
    /// Degrees anticlockwise from the right. Without it, particles fly outwards from the centre.
    std::optional<Spread> direction;
    Spread speed;
    Spread lifetime{1};
    Spread size{32};
    Spread rotation;
    Spread spin;
    /// Each particle takes one of these.
    std::vector<Color> colors;
};

}  // namespace Fernhollow::Engine
