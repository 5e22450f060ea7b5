#pragma once

#include <string>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedSet.h"

namespace Fernhollow {

/// The pets that the player has ever adopted, including those that have grown up and moved out.
class IPetCollection : public virtual Object {
public:
    virtual const OrderedSet<std::string>& PetsIDs() const = 0;
};

}  // namespace Fernhollow
