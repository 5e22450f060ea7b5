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
    /// A copy whose every component the container has injected. It keeps its place in the parent: the world-space flag
    /// does not apply, and the asset service sets any position and angle asked for afterwards.
    SceneObject& InstantiateFromContainer(const SceneObject& original, const InstantiationParameters& parameters);
};

}  // namespace Fernhollow
