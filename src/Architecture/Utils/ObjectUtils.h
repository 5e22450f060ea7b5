#pragma once

#include <optional>
#include <string>

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::ObjectUtils {

/// A new object at the top of the active scene that carries a new T. It is named after T unless given a name.
template <class T>
T& Create(const std::optional<std::string>& name = {}) {
    return SceneObject::Create(name.value_or(TypeOf<T>().Name())).template AddComponent<T>();
}

}  // namespace Fernhollow::ObjectUtils
