/*
 * Asks the scene object in its described field for its world rectangle on each call, and keeps no
 * copy.
 */
#include "Submodule/MergeView/Board/PointChecker.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

Rect PointChecker::GetWorldCornersRect() const {
    return _rectTransform->WorldRect();
}

DESCRIBE(PointChecker) {
    type.Field("_rectTransform", &PointChecker::_rectTransform);
}

}  // namespace Fernhollow
