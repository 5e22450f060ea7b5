#pragma once

#include "Engine/Assets/InstanceProvider.h"

namespace Fernhollow {
namespace Engine {
class DiContainer;
}

/// Gives every component of a new instance its services, from the moment that a container has injected this provider.
class InstanceProviderWithInjections final : public InstanceProvider {
public:
    Weak<DiContainer> Container;

private:
    SceneObject& CreateInstance(const SceneObject& original, const InstantiationParameters& parameters) override;
};

}  // namespace Fernhollow
