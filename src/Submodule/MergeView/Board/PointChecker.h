#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Rect.h"

namespace Fernhollow {

/// Tells whether a point of the world lies in a rectangle of the interface.
class PointChecker : public Component {
public:
    Rect GetWorldCornersRect() const;
    /// The top and right edges are outside.
    bool ContainsWorldPoint(Vec2 point) const { return GetWorldCornersRect().Contains(point); }

private:
    friend Description<PointChecker>;

    Weak<SceneObject> _rectTransform;
};

}  // namespace Fernhollow
