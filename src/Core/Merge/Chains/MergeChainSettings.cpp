/*
 * Registers the settings that a chain can carry, so that reflection finds their fields by name,
 * and creates the behaviour for the quest weights.
 */
#include "Core/Merge/Chains/MergeChainSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// The other two kinds of entry return null here, as they hold only data.
Ref<EntityBehaviour> QuestMergeChainModelSettings::CreateBehaviour() {
    return New<QuestMergeChainModelBehaviour>(*this);
}

DESCRIBE(MergeChainTypeSettings) {
    using Self = MergeChainTypeSettings;
    type.Field("MergeChainType", &Self::MergeChainType).Field("ShowInSources", &Self::ShowInSources);
}

DESCRIBE(QuestMergeChainModelSettings) {
    using Self = QuestMergeChainModelSettings;
    type.Field("DifficultCoefficient", &Self::DifficultCoefficient).Field("ItemShopWeight", &Self::ItemShopWeight);
}

DESCRIBE(MergeChainItemShopWeight) {
    type.Field("Weight", &MergeChainItemShopWeight::Weight);
}

}  // namespace Fernhollow
