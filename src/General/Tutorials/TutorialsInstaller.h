#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

/// Binds the `TutorialsManager` and the `TutorialUITargetsManager`.
void InstallTutorials(DiContainer& container);

/// Binds the factories of chains, steps, activities and conditions, which the `TutorialsManager` needs. They come
/// with the game's other factories, after the services.
void InstallTutorialFactories(DiContainer& container);

}  // namespace Fernhollow
