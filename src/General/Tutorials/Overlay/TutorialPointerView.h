#pragma once

#include <optional>

#include "Engine/Async/Task.h"
#include "General/Tutorials/Overlay/TutorialTarget.h"

namespace Fernhollow {

class TutorialViewActivitySettings;

/// What the hole and the arrow have in common: one or two targets, which they follow when the settings ask for it.
class TutorialPointerView : public Component {
public:
    virtual void ResetToDefault();

    const std::optional<TutorialTarget>& FirstTarget() const { return _first; }
    const std::optional<TutorialTarget>& SecondTarget() const { return _second; }

    /// Checks a second.
    float CheckTargetsRate = 30;

protected:
    /// Switches the object on. Without a second target, an earlier one is kept.
    void Aim(const TutorialViewActivitySettings& settings, SceneObject& first, SceneObject* second);
    /// A point moved by an offset that is in this object's own space.
    Vec2 Shifted(Vec2 point, Vec2 offset) const;
    virtual void CheckTargets() = 0;

    Ref<const TutorialViewActivitySettings> _settings;
    std::optional<TutorialTarget> _first;
    std::optional<TutorialTarget> _second;

private:
    Routine FollowTargets();
};

}  // namespace Fernhollow
