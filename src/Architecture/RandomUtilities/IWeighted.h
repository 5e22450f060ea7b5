#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// An object that takes part in weighted choices. A plain struct needs no base for that, only a `Weight()`.
class IWeighted : public virtual Object {
public:
    virtual float Weight() const = 0;
};

}  // namespace Fernhollow
