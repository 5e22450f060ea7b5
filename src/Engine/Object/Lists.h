#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// The list operations that game code keeps needing.
namespace Fernhollow::Engine {

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// The position of the first match, or -1.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

/// Removes the first match only. False when there is none.
template <class List, class T>
bool RemoveFirst(List& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The size as the `int` that indices from data are compared with.
template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// A copy to walk while handlers change the original: `for (auto& quest : Snapshot(_quests))`.
template <class List>
List Snapshot(const List& list) {
    return list;
}

}  // namespace Fernhollow::Engine
