/*
 * Creates the behaviour that a cover's settings stand for and registers those settings, with the
 * names of the destroy types, for reflection.
 */
#include "Core/Merge/Covers/MergeCoverBaseSettings.h"

#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeCoverBaseSettings::CreateBehaviour() {
    return New<MergeCoverBaseBehaviour>(*this);
}

// The values are bits: 1 and 2 together make 3, for which `IsDestroyedBy` is true of either merge.
DESCRIBE(DestroyType) {
    type.Value("None", DestroyType::None)
        .Value("ByNearMerge", DestroyType::ByNearMerge)
        .Value("ByDiagonalMerge", DestroyType::ByDiagonalMerge);
}

// The allow flags start as true and the hide flags as false, so a cover restricts nothing until it
// is set to.
DESCRIBE(MergeCoverBaseSettings) {
    using Self = MergeCoverBaseSettings;
    type.Field("order", &Self::order)
        .Field("destroyType", &Self::destroyType)
        .Field("hideItem", &Self::hideItem)
        .Field("hideBottomCovers", &Self::hideBottomCovers)
        .Field("allowDrag", &Self::allowDrag)
        .Field("allowMerge", &Self::allowMerge)
        .Field("allowStore", &Self::allowStore)
        .Field("allowClaim", &Self::allowClaim)
        .Field("allowSelect", &Self::allowSelect)
        .Field("allowSell", &Self::allowSell);
}

}  // namespace Fernhollow
