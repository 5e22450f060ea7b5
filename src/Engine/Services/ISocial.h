#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// A social network, which only wants to hear that the game has been opened.
class ISocial : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Fernhollow::Engine
