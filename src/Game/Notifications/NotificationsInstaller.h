#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

/// Binds the local notifications. Call it last: they read the board and the pets as they are disposed, so they must be
/// the first to go.
void InstallNotifications(DiContainer& container);

}  // namespace Fernhollow
