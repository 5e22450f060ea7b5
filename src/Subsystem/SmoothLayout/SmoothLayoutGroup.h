#pragma once

#include <array>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Object/Event.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Layout/Axis.h"

namespace Fernhollow {
namespace Engine {
class SceneObject;
}

/// What the smooth groups add to the engine's: a child glides to its new place instead of jumping there.
class SmoothLayoutGroup : public virtual Object {
public:
    /// For the next two frames children are placed at once.
    void DisableAnimationForNextRebuild();

    float moveDuration = 1;

    /// For each axis. The end is announced when a move arrives, and again when it is dropped, arrived or replaced.
    Event<SceneObject&> OnMooveTweenStarted;
    Event<SceneObject&> OnMooveTweenEnded;

protected:
    /// Replaces the child's move on the axis with one that takes the full time from where the child is now.
    void SetPosition(SceneObject& child, Axis axis, float position);

private:
    struct Move {
        Weak<SceneObject> child;
        Axis axis;
        Tween tween;
    };

    Task<> PauseAnimation();
    void StopMove(const SceneObject& child, Axis axis);
    void WhenMoveEnded(SceneObject* child);

    std::vector<Move> _moves;
    /// Animation is off while this runs.
    Task<> _pause;
};

/// One of the engine's groups with gliding children.
template <class Group>
class Smooth : public Group, public SmoothLayoutGroup {
public:
    using Group::Group;

private:
    void MoveChild(SceneObject& child, Axis axis, float position) override { SetPosition(child, axis, position); }
};

}  // namespace Fernhollow
