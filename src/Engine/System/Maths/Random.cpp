/*
 * Draws numbers from a 64-bit counter that moves by a constant and is then scrambled, so the seed
 * alone fixes the sequence. The two common generators live in per-run state, and every draw
 * advances its generator.
 */
#include "Engine/System/Maths/Random.h"

#include <cmath>

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine {
namespace {

struct Generators {
    Random shared;
    Random cosmetic;
};

}  // namespace

Random& Random::Shared() {
    return PerRun<Generators>().shared;
}

Random& Random::Cosmetic() {
    return PerRun<Generators>().cosmetic;
}

float Random::Value() {
    // A float holds whole numbers of 24 bits exactly, so the highest draw gives precisely 1.
    constexpr uint64_t Top = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Top) / Top;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The difference can exceed `int`, so it is taken in 64 bits.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % width));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly over the area: a quarter fall within half the radius.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Value() * 360);
}

// The standard generators would do, but their distributions differ between libraries and <random> is slow to compile.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace Fernhollow::Engine
