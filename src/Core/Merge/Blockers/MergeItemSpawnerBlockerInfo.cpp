/*
 * Finds the item's blocker once in Init and asks it again on each call, so the hint follows the
 * blocker's current state; an item without a blocker is not active and has an empty description.
 */
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerInfo.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MergeItemSpawnerBlockerInfo::Init(EntityInstance& item) {
    MergeItemInfoModel::Init(item);
    _blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>();
}

bool MergeItemSpawnerBlockerInfo::Active() const {
    return _blocker && _blocker->IsSomeOpening();
}

std::string MergeItemSpawnerBlockerInfo::Description() const {
    if (!_blocker) return {};
    return _blocker->settings->anotherOpeningTitle;
}

DESCRIBE(MergeItemSpawnerBlockerInfo) {}

}  // namespace Fernhollow
