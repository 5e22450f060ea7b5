/*
 * Ties a cover to the item it lies on. Whether it is attached is decided by the item's own list of
 * covers, since the pointers kept here outlast the removal.
 */
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"

#include <stdexcept>

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

MergeCoverBaseBehaviour& MergeCoverBaseBehaviour::Of(const EntityInstance& cover) {
    if (auto* behaviour = cover.GetBehaviour<MergeCoverBaseBehaviour>()) return *behaviour;
    throw std::invalid_argument("'" + cover.model->AssetName + "' is no cover");
}

void MergeCoverBaseBehaviour::SetItemEntity(EntityInstance& item) {
    ItemEntity = item;
    ItemBehaviour = MergeItemBaseBehaviour::Of(item);
    // Comes last, so that both pointers are set when the item takes the cover in.
    ItemBehaviour->AttachCover(*this);
}

void MergeCoverBaseBehaviour::Dispose() {
    // Skipped when the item is gone or no longer lists this cover.
    if (IsAttached()) ItemBehaviour->DetachCover(*this);
}

bool MergeCoverBaseBehaviour::IsAttached() const {
    return ItemBehaviour && Contains(ItemBehaviour->covers, this);
}

DESCRIBE(MergeCoverBaseBehaviour) {}

}  // namespace Fernhollow
