#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

/// Binds the `TutorialsManager`, the `TutorialUITargetsManager` and the factories that they need.
void InstallTutorials(DiContainer& container);

}  // namespace Fernhollow
