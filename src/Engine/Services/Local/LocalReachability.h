#pragma once

#include "Engine/Services/IReachability.h"

namespace Fernhollow::Engine {

/// The local services need no network, so they can be reached until somebody pretends otherwise.
class LocalReachability final : public IReachability {
public:
    bool IsReachable() const override { return Online; }

    bool Online = true;
};

}  // namespace Fernhollow::Engine
