#pragma once

#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

class EntityInstance;

/// The bag, as seen by those who only ask what the player owns.
class IStoredItems : public virtual Object {
public:
    /// In the order of the slots, without the empty ones.
    virtual std::vector<EntityInstance*> StoredItems() const = 0;
};

}  // namespace Fernhollow
