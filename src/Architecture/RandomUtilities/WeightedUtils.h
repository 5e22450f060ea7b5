#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "Architecture/RandomUtilities/RandomUtils.h"

/// Choices by weight, over a list of anything that has a `Weight()` or of references to such objects.
namespace Fernhollow::WeightedUtils {

/// The weighted thing behind an element: the object that it refers to, or the element itself.
template <class Element>
auto& Target(Element& element) {
    if constexpr (requires { element->Weight(); }) {
        return *element;
    } else {
        return element;
    }
}

template <class List>
float FullWeight(const List& list) {
    float sum = 0;
    for (const auto& element : list) sum += Target(element).Weight();
    return sum;
}

/// The first element whose running sum reaches this share of the full weight, or -1. At a share of 0 that is the
/// first, even when it weighs nothing.
template <class List>
int IndexAtShare(const List& list, float share) {
    const float target = share * FullWeight(list);
    float sum = 0;
    for (int i = 0; i < CountOf(list); ++i) {
        sum += Target(list[i]).Weight();
        if (target <= sum) return i;
    }
    return -1;
}

/// -1 for an empty list. A single element is chosen without a draw, whatever it weighs.
template <class List>
int SelectRandomWeightedIndex(const List& list, SeededRandom* random = nullptr) {
    if (CountOf(list) < 2) return CountOf(list) - 1;
    return IndexAtShare(list, RandomUtils::DrawValue(random));
}

/// The chosen object of a list of references, or the chosen element inside a list of values; null for an empty list.
template <class List>
auto* SelectRandomWeighted(const List& list, SeededRandom* random = nullptr) {
    const int index = SelectRandomWeightedIndex(list, random);
    return index < 0 ? nullptr : &Target(list[index]);
}

/// A shuffled list with `factor` copies of the lightest element and more of the others in proportion, rounded up.
/// A weight of 0 anywhere leaves it empty.
template <class Element>
std::vector<Element> BuildWeightedQueue(const std::vector<Element>& elements, int factor) {
    float lightest = std::numeric_limits<float>::max();
    for (const Element& element : elements) lightest = std::min(lightest, Target(element).Weight());

    std::vector<Element> queue;
    for (const Element& element : elements) {
        const float share = 1 / lightest * Target(element).Weight();
        const int64_t copies = std::isfinite(share) ? int64_t{factor} * CeilToInt(share) : 0;
        if (copies > 0) queue.insert(queue.end(), copies, element);
    }
    RandomUtils::Shuffle(queue);
    return queue;
}

}  // namespace Fernhollow::WeightedUtils
