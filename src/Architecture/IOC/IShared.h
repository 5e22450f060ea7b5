#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow::IOC {

/// Marks an interface under which a `Container` also files the objects that implement it.
class ISharedInterface : public virtual Object {};

/// An object that a `Container` can hold.
class IShared : public virtual ISharedInterface {
public:
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Fernhollow::IOC
