#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Fernhollow::Engine {

/// A small set that iterates in insertion order and can be indexed. Looking an item up walks the set.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    /// False when the item was there already.
    bool Add(T item) {
        if (Contains(item)) return false;
        _items.push_back(std::move(item));
        return true;
    }
    bool Remove(T item) { return std::erase(_items, item) > 0; }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    const std::vector<T>& Items() const { return _items; }
    const T& operator[](size_t index) const { return _items.at(index); }

    void clear() { _items.clear(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
};

}  // namespace Fernhollow::Engine
