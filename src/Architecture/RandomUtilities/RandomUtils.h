#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

#include "Engine/Object/Lists.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {
class SeededRandom;
}

/// Uniform choices. They draw from the generator that they are given, or else from the engine's shared one.
namespace Fernhollow::RandomUtils {

/// From 0 to 1.
float DrawValue(SeededRandom* random = nullptr);
/// The top is excluded.
int DrawInt(int min, int max, SeededRandom* random = nullptr);

/// A copy of one element of an array, a list or a set. Throws when there is none.
template <class List>
auto ChoiceRandom(const List& list, SeededRandom* random = nullptr) {
    if (std::empty(list)) throw std::out_of_range("There is nothing to choose from");
    return *std::next(std::begin(list), DrawInt(0, CountOf(list), random));
}

template <class List>
auto Choice(const List& list, SeededRandom& random) {
    return ChoiceRandom(list, &random);
}

/// Every element moves: the result is always one cycle through all places, so a pair is simply swapped.
template <class List>
void Shuffle(List& list, SeededRandom* random = nullptr) {
    const int count = CountOf(list);
    for (int i = 1; i < count; ++i) std::swap(list[i - 1], list[DrawInt(i, count, random)]);
}

/// A point within half the offset on either side of zero.
float GetRandomIn(float offset, SeededRandom* random = nullptr);
Vec2 GetRandomIn(Vec2 offset, SeededRandom* random = nullptr);
Vec3 GetRandomIn(Vec3 offset, SeededRandom* random = nullptr);

}  // namespace Fernhollow::RandomUtils
