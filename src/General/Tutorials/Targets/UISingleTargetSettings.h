#pragma once

#include <optional>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Reflection/Value.h"

namespace Fernhollow {

class IUITarget;
class TutorialUITargetsManager;

/// What an activity points at. The activity says what the two values mean.
class ITutorialTargetSettings : public virtual Object {
public:
    virtual Value First() const = 0;
    virtual Value Second() const = 0;
};

/// Names one element of the interface.
class UISingleTargetSettings final : public ITutorialTargetSettings {
public:
    Value First() const override { return Target; }
    Value Second() const override { return {}; }

    /// Null when no such element is there.
    IUITarget* Find(const TutorialUITargetsManager& targets) const;

    /// Picks among the active elements with the ID, and is clamped to them.
    std::optional<int> Index;
    std::optional<bool> SortByPositionX;
    MultiEnum Target;
};

}  // namespace Fernhollow
