#pragma once

#include <type_traits>

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

class DiContainer;

/// A copy of the object and all below it, outside every scene. References that pointed into the original point into
/// the copy; assets and everything outside are shared.
Ref<SceneObject> Clone(const SceneObject& original);

/// Injects every component of the object and of all below it, active or not.
void InjectTree(DiContainer& container, SceneObject& root);

/// Copies a template (or any object) under the parent, keeping its local placement; without a parent, to the top of
/// the active scene. Given a container, the copy is injected before it wakes.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr, DiContainer* container = nullptr);

/// The same for the object that carries the component; gives the component's copy.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, SceneObject* parent = nullptr, DiContainer* container = nullptr) {
    const auto& components = original.GetObject().Components();
    const auto index = std::ranges::find(components, &original, &Ref<Component>::Get) - components.begin();
    return dynamic_cast<T&>(*Instantiate(original.GetObject(), parent, container).Components().at(index));
}

}  // namespace Fernhollow::Engine
