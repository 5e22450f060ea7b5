#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow::Drive {

/// The container of the running game's latest scene. Throws a `CommandError` when no scene has one.
DiContainer& GameContainer();

/// One of the running game's services.
template <class T>
T& Service() {
    return GameContainer().Resolve<T>();
}

}  // namespace Fernhollow::Drive
