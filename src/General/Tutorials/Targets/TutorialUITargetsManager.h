#pragma once

#include <optional>
#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Tutorials/Targets/IUITarget.h"

namespace Fernhollow {

/// Knows which elements of the interface have announced themselves to the tutorials.
class TutorialUITargetsManager final : public virtual Object {
public:
    void AddTarget(IUITarget& target);
    void RemoveTarget(IUITarget& target);

    /// Of several, the active one that is first among its siblings. A lone target is given even when it is inactive.
    IUITarget* GetTarget(const MultiEnum& id) const;
    /// The active ones: from left to right for true, from the bottom up for false, and otherwise as registered.
    std::vector<IUITarget*> GetTargets(const MultiEnum& id, std::optional<bool> sortByPositionX = {}) const;

    OrderedMap<MultiEnum, OrderedSet<IUITarget*>> Targets;
};

}  // namespace Fernhollow
