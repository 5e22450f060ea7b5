/*
 * Keeps the announced targets in sets by ID and answers lookups. GetTarget hands out a lone
 * registered target directly and otherwise chooses from GetTargets, which drops the inactive ones
 * and can sort by position. The sets hold plain pointers, so a target must be removed before it is
 * destroyed.
 */
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TutorialUITargetsManager::AddTarget(IUITarget& target) {
    // A target without an ID is not kept.
    if (target.EnumValue().IsPresent()) Targets[target.EnumValue()].Add(&target);
}

void TutorialUITargetsManager::RemoveTarget(IUITarget& target) {
    if (auto* targets = Targets.Find(target.EnumValue())) targets->Remove(&target);
}

IUITarget* TutorialUITargetsManager::GetTarget(const MultiEnum& id) const {
    const auto* registered = Targets.Find(id);
    if (registered && registered->size() == 1) return (*registered)[0];

    const std::vector<IUITarget*> active = GetTargets(id);
    if (active.empty()) return nullptr;
    // With sibling indices 4 and 2 the second is given; a tie goes to the one registered first.
    return std::ranges::min(active, {}, [](IUITarget* target) { return target->GOThis().SiblingIndex(); });
}

std::vector<IUITarget*> TutorialUITargetsManager::GetTargets(const MultiEnum& id,
                                                             std::optional<bool> sortByPositionX) const {
    std::vector<IUITarget*> targets = Targets.ValueOr(id).Items();
    std::erase_if(targets, [](IUITarget* target) { return !target->GOTarget().ActiveInHierarchy(); });
    if (!sortByPositionX.has_value()) return targets;

    // Stable, so targets at the same coordinate keep the order of registration.
    std::ranges::stable_sort(targets, {}, [byX = *sortByPositionX](IUITarget* target) {
        const Vec2 position = target->TransformTarget().Position();
        return byX ? position.x : position.y;
    });
    return targets;
}

DESCRIBE(TutorialUITargetsManager) {}

}  // namespace Fernhollow
