#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// The place of something that the overlay points at. The board and the interface share one world, so nothing has to
/// be projected. Item views are pooled, so when the object goes or is put away, its last place is kept.
class TutorialTarget {
public:
    explicit TutorialTarget(SceneObject& target) : _target(target), _position(target.Position()) {}

    Vec2 PositionOnTutorialCanvas() const { return _position; }
    /// Reads the place again, and tells whether it has changed.
    bool CheckPosition();

private:
    Weak<SceneObject> _target;
    Vec2 _position;
};

}  // namespace Fernhollow
