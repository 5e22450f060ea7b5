/*
 * Chooses between delayed and immediate destruction by whether the object's topmost parent is
 * among the current scene roots.
 */
#include "Architecture/Utils/HierarchyUtils.h"

#include "Engine/Object/Lists.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow::HierarchyUtils {

void SafeDestroy(SceneObject& object, float delay) {
    if (Contains(Scenes::Current().Roots(), &object.Root())) {
        object.Destroy(delay);
    } else {
        object.DestroyNow();
    }
}

}  // namespace Fernhollow::HierarchyUtils
