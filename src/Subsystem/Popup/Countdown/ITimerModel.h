#pragma once

#include <string>

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// A countdown as a view sees it.
class ITimerModel : public virtual Object {
public:
    Event<> OnChange;

    virtual std::string Time() const = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Fernhollow
