#pragma once

#include "Engine/Services/IGameServices.h"

namespace Fernhollow::Engine {

/// Notes each session in platform.jsonl. Like a real one, it cannot start while the device is offline.
class LocalGameServices final : public IGameServices {
public:
    Task<> Initialize(std::string environment) override;
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Fernhollow::Engine
