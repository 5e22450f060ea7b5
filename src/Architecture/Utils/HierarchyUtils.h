#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::HierarchyUtils {

/// Destroys an object of a running scene at the end of the frame in which the delay runs out. One outside every
/// scene, such as a template under construction, goes at once.
void SafeDestroy(SceneObject& object, float delay = 0);

}  // namespace Fernhollow::HierarchyUtils
