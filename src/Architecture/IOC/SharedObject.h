#pragma once

#include "Architecture/IOC/Container.h"
#include "Architecture/IOC/Inject.h"

namespace Fernhollow::IOC {

/// A base for shared objects that want to know their container and need no more than one of the two hooks.
class SharedObject : public virtual IShared {
public:
    void Init() override {}
    void Dispose() override {}

    Inject<Container> container;
};

}  // namespace Fernhollow::IOC
