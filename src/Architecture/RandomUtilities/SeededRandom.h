#pragma once

#include <cstdint>
#include <vector>

#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

/// A generator of one's own, whose state can be put aside and taken up again.
class SeededRandom {
public:
    struct RandomState {
        std::vector<uint8_t> data;
    };

    explicit SeededRandom(int seed) { SetSeed(seed); }

    void SetSeed(int seed);

    /// From 0 to just below the largest `int`.
    int Next();
    /// From 0 to just below 1.
    float Value();
    float Range(float min, float max);
    /// The top is excluded; an empty range gives `min`.
    int Range(int min, int max);

    RandomState Save() const;
    /// Goes on exactly where `Save` was called. Throws when the bytes are not a state.
    void Load(const RandomState& state);

private:
    Random _random;
};

}  // namespace Fernhollow
