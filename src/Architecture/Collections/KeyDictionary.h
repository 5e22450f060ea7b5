#pragma once

#include <fmt/format.h>

#include "Engine/Object/Console.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Value.h"

namespace Fernhollow {

/// An object that knows the key it is filed under.
template <class T>
class IKeyKeeper : public virtual Object {
public:
    virtual T Key() const = 0;
};

/// A table of objects that carry their own keys. Content writes it like any other table.
template <class TKey, class TValue>
class KeyDictionary : public OrderedMap<TKey, Ref<TValue>> {
    using Table = OrderedMap<TKey, Ref<TValue>>;

public:
    KeyDictionary() = default;
    explicit KeyDictionary(const Table& other) : Table(other) {}

    using Table::Add;

    /// Files the value under its own key. A missing value or a key that is taken is logged and skipped.
    void Add(TValue* value) {
        if (!value) return Console::Error("Value cannot be null!");
        const TKey key = value->Key();
        if (this->Contains(key)) {
            return Console::Error(fmt::format("Item with key: {0} already exist!", Value(key).ToString()));
        }
        Add(key, value);
    }
};

}  // namespace Fernhollow
