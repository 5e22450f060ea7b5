#pragma once

#include "Engine/System/Maths/Color.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// One speck of a `ParticleSystem`, in the space that the system simulates in.
struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float rotation = 0;
    /// Degrees a second.
    float spin = 0;
    /// Its width; the height follows from the sprite.
    float startSize = 1;
    Color startColor;
    float startLifetime = 1;
    float remainingLifetime = 1;
    int spriteIndex = 0;
};

}  // namespace Fernhollow::Engine
