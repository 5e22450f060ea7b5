#pragma once

#include <cstdint>

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// A random number generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    /// The generator of the rules.
    static Random& Shared();
    /// The generator of particles and other decoration, apart so that looks never change the course of a game.
    static Random& Cosmetic();

    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// The top is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    uint64_t NextBits();

private:
    uint64_t _state;
};

}  // namespace Fernhollow::Engine
