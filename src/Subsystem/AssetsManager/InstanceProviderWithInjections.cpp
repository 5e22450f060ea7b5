/*
 * Makes scene instances either through the base provider or, once `Container` is set, as copies
 * made with that container. The container reaches the provider by injection, through the field
 * described at the end.
 */
#include "Subsystem/AssetsManager/InstanceProviderWithInjections.h"

#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

SceneObject& InstanceProviderWithInjections::CreateInstance(const SceneObject& original,
                                                            const InstantiationParameters& parameters) {
    // Checked on each call, so instances made before the injection take the base path and later
    // ones the container's.
    if (!Container) return InstanceProvider::CreateInstance(original, parameters);
    return InstantiateFromContainer(original, parameters);
}

SceneObject& InstanceProviderWithInjections::InstantiateFromContainer(const SceneObject& original,
                                                                      const InstantiationParameters& parameters) {
    return Instantiate(original, parameters.Parent, Container);
}

DESCRIBE(InstanceProviderWithInjections) {
    type.Inject(&InstanceProviderWithInjections::Container);
}

}  // namespace Fernhollow
