#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Fernhollow::Engine {

/// A table that iterates in insertion order. Replacing a value keeps its place, and a value keeps its address until
/// it is removed.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>,
          class Allocator = std::allocator<std::pair<const Key, Value>>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) = default;

    /// The value under the key, or null.
    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return _index.contains(key); }

    /// A copy of the value under the key, or the fallback.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is missing.
    Value& At(const Key& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the table");
    }
    const Value& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// Adds a default value when the key is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    /// Throws when the key is there already.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument("The key is in the table already");
        return Append(key, std::move(value));
    }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    /// Copies, safe to walk while the table changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    Value& Append(const Key& key, Value value) {
        const auto entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    void AddAll(const auto& entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    using Entries = std::list<value_type, Allocator>;
    using Position = typename Entries::iterator;

    Entries _entries;
    std::unordered_map<Key, Position, Hash, Equal,
                       typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<const Key, Position>>>
        _index;
};

}  // namespace Fernhollow::Engine
