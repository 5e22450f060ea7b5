/*
 * Keeps the targets and settings that the hole and the arrow share, and runs the loop that polls
 * for movement. `Aim` begins the loop and `ResetToDefault` ends it; how to react to a move is left
 * to `CheckTargets`.
 */
#include "General/Tutorials/Overlay/TutorialPointerView.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"

namespace Fernhollow {

void TutorialPointerView::Aim(const TutorialViewActivitySettings& settings, SceneObject& first, SceneObject* second) {
    _settings = settings;
    _first.emplace(first);
    if (second) _second.emplace(*second);
    GetObject().SetActive(true);
    // Aiming again must not leave an earlier loop running beside the new one.
    StopAllRoutines(*this);
    if (!settings.TargetIsStatic) FollowTargets();
}

void TutorialPointerView::ResetToDefault() {
    StopAllRoutines(*this);
    _first.reset();
    _second.reset();
    GetObject().SetActive(false);
    GetObject().SetRotation(0);
}

Vec2 TutorialPointerView::Shifted(Vec2 point, Vec2 offset) const {
    return point + GetObject().LocalToWorld().Vector(offset);
}

Routine TutorialPointerView::FollowTargets() {
    while (true) {
        // Waits before the first check, since the caller of `Aim` places the object itself. A rate
        // of 30 checks about every 0.033 seconds; the rate must be above zero.
        co_await Seconds(1 / CheckTargetsRate);
        CheckTargets();
    }
}

DESCRIBE(TutorialPointerView) {
    type.Field("CheckTargetsRate", &TutorialPointerView::CheckTargetsRate);
}

}  // namespace Fernhollow
