/*
 * A binary min-heap in a vector, where the children of position i lie at 2i + 1 and 2i + 2, paired
 * with a map from item to position. Insert appends and sifts up, TakeMin moves the last item to
 * the root and sifts it down, and DecreaseKey uses the map to sift up from the item's place. They
 * reorder through Swap, which keeps vector and map in step.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "Architecture/Collections/IHeap.h"

namespace Fernhollow {

/// A heap that knows where each of its items lies, so that a path search can move one up cheaply.
template <class T>
class BinaryHeap final : public IHeap<T> {
public:
    /// Negative when the first is the smaller. A comparer object serves as well as a function.
    using Comparison = std::function<int(const T&, const T&)>;

    // Needs only operator<: for 2 and 5 it gives 0 - 1 = -1, and for equal items 0.
    BinaryHeap() : _comparison([](const T& a, const T& b) { return (b < a) - (a < b); }) {}
    explicit BinaryHeap(Comparison comparison) : _comparison(std::move(comparison)) {}

    int Count() const override { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const override { return _keys.contains(item); }
    T FindMin() const override { return _items.at(0); }

    void Insert(T item) override {
        if constexpr (std::is_convertible_v<T, const void*>) {
            if (!item) throw std::invalid_argument("Item can not be null!");
        }
        // The size before the push is the new item's position. A duplicate throws here, before the
        // vector has changed.
        if (!_keys.emplace(item, _items.size()).second) throw std::invalid_argument("The item is in the heap already");
        _items.push_back(std::move(item));
        SiftUp(_items.size() - 1);
    }

    bool DecreaseKey(const T& item) override {
        const auto found = _keys.find(item);
        if (found == _keys.end()) return false;
        // The order is judged by the stored item, and it only moves up; one that has become larger
        // would stay where it is.
        SiftUp(found->second);
        return true;
    }

    T TakeMin() override {
        // An empty heap throws here, before anything is touched.
        T min = FindMin();
        Swap(0, _items.size() - 1);
        _items.pop_back();
        // Must follow Swap, which writes the item's position into the map again.
        _keys.erase(min);
        SiftDown(0);
        return min;
    }

private:
    bool IsSmaller(size_t a, size_t b) const { return _comparison(_items[a], _items[b]) < 0; }

    void SiftUp(size_t position) {
        while (position > 0) {
            // Positions 3 and 4 both give parent 1.
            const size_t parent = (position - 1) / 2;
            if (!IsSmaller(position, parent)) return;
            Swap(position, parent);
            position = parent;
        }
    }

    void SiftDown(size_t position) {
        while (2 * position + 1 < _items.size()) {
            size_t child = 2 * position + 1;
            // The smaller child has to rise, or it would end up below its larger sibling.
            if (child + 1 < _items.size() && IsSmaller(child + 1, child)) ++child;
            if (!IsSmaller(child, position)) return;
            Swap(child, position);
            position = child;
        }
    }

    void Swap(size_t a, size_t b) {
        std::swap(_items[a], _items[b]);
        _keys[_items[a]] = a;
        _keys[_items[b]] = b;
    }

    Comparison _comparison;
    std::vector<T> _items;
    std::unordered_map<T, size_t> _keys;
};

}  // namespace Fernhollow
