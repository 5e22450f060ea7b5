#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// Whether the outside services can be reached now.
class IReachability : public virtual Object {
public:
    virtual bool IsReachable() const = 0;
};

}  // namespace Fernhollow::Engine
