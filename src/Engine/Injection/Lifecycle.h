#pragma once

#include "Engine/Object/IDisposable.h"

namespace Fernhollow::Engine {

/// A service with work to do once every service exists.
class IInitializable : public virtual Object {
public:
    virtual void Initialize() = 0;
};

/// A service that its container calls every frame.
class ITickable : public virtual Object {
public:
    virtual void Tick() = 0;
};

}  // namespace Fernhollow::Engine
