/*
 * Routes each draw to one of two generators by a null check, and builds the centred offsets on top
 * of `DrawValue`.
 */
#include "Architecture/RandomUtilities/RandomUtils.h"

#include "Architecture/RandomUtilities/SeededRandom.h"

namespace Fernhollow::RandomUtils {

float DrawValue(SeededRandom* random) {
    return random ? random->Value() : Random::Shared().Value();
}

int DrawInt(int min, int max, SeededRandom* random) {
    return random ? random->Range(min, max) : Random::Shared().Range(min, max);
}

// Taking off a half centres the draw: with an offset of 4, a draw of 0.75 gives 1 and a draw of 0
// gives -2.
float GetRandomIn(float offset, SeededRandom* random) {
    return (DrawValue(random) - 0.5f) * offset;
}

// Braces fix the order of the draws.
Vec2 GetRandomIn(Vec2 offset, SeededRandom* random) {
    return {GetRandomIn(offset.x, random), GetRandomIn(offset.y, random)};
}

Vec3 GetRandomIn(Vec3 offset, SeededRandom* random) {
    return {GetRandomIn(offset.x, random), GetRandomIn(offset.y, random), GetRandomIn(offset.z, random)};
}

}  // namespace Fernhollow::RandomUtils
