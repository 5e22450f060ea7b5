/*
 * Resolves the settings to one registered element: without an index the manager chooses, and with
 * one the active elements are counted in the requested order.
 */
#include "General/Tutorials/Targets/UISingleTargetSettings.h"

#include <algorithm>

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"

namespace Fernhollow {

IUITarget* UISingleTargetSettings::Find(const TutorialUITargetsManager& targets) const {
    if (!Index) return targets.GetTarget(Target);
    const std::vector<IUITarget*> active = targets.GetTargets(Target, SortByPositionX);
    // Of three active elements, index 5 gives the last and -1 the first. Empty is tested first,
    // since clamp needs an upper bound not below the lower.
    return active.empty() ? nullptr : active[std::clamp(*Index, 0, CountOf(active) - 1)];
}

DESCRIBE(ITutorialTargetSettings) {}
DESCRIBE(UISingleTargetSettings) {
    type.Field("Index", &UISingleTargetSettings::Index)
        .Field("SortByPositionX", &UISingleTargetSettings::SortByPositionX)
        .Field("Target", &UISingleTargetSettings::Target);
}

}  // namespace Fernhollow
