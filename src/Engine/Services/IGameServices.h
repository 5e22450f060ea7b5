#pragma once

#include <string>

#include "Engine/Async/Task.h"

namespace Fernhollow::Engine {

/// The core that a platform's other game services sign in through.
class IGameServices : public virtual Object {
public:
    /// The environment keeps the data of test builds apart. The task faults when the core cannot start.
    virtual Task<> Initialize(std::string environment) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Fernhollow::Engine
