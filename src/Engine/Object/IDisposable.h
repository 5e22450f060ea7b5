#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// Something with subscriptions or work to end. A container disposes all of its services before any is freed.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

}  // namespace Fernhollow::Engine
