#pragma once

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

/// The first item of the main board that the player may claim and that has a T which passes the test; otherwise null.
template <class T>
MergeItemBaseBehaviour* FindClaimableWith(const MergeCoreManager& mergeCore, bool (*test)(const T&) = nullptr) {
    for (const auto& entity : mergeCore.AvailableItems) {
        MergeItemBaseBehaviour& item = MergeItemBaseBehaviour::Of(*entity);
        const T* behaviour = entity->GetBaseBehaviour<T>();
        if (item.AllowClaim && behaviour && (!test || test(*behaviour))) return &item;
    }
    return nullptr;
}

}  // namespace Fernhollow
