#pragma once

#include <optional>
#include <string>

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// The evolution levels of the player's pets.
class IPetLevelProvider : public virtual Object {
public:
    /// Raised when a pet has come or evolved.
    Event<> OnChange;

    virtual std::optional<int> TryGetLevel(const std::string& petID) const = 0;
};

}  // namespace Fernhollow
