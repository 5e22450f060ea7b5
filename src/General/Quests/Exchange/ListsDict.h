#pragma once

#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

/// A table of lists that can be refilled again and again without allocating.
template <class Key, class Item>
class ListsDict : public OrderedMap<Key, std::vector<Item>> {
public:
    std::vector<Item>& GetOrCreate(const Key& key) { return (*this)[key]; }

    /// The keys stay, in their order.
    void ClearLists() {
        for (auto& [key, list] : *this) list.clear();
    }
};

}  // namespace Fernhollow
