#pragma once

#include "Engine/Services/ISocial.h"

namespace Fernhollow::Engine {

/// Notes in platform.jsonl that the game was opened.
class LocalSocial final : public ISocial {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Fernhollow::Engine
