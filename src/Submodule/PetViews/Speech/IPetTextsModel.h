#pragma once

#include <string>

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// What a pet is saying.
class IPetTextsModel : public virtual Object {
public:
    virtual const std::string& Text() const = 0;

    Event<> OnChange;
};

}  // namespace Fernhollow
