/*
 * Turns the settings of a board item into its base behaviour, finds them on a model and describes
 * their fields to reflection.
 */
#include "Core/Merge/Items/MergeItemBaseSettings.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

MergeItemBaseSettings& MergeItemBaseSettings::Of(const EntityModel& model) {
    // The Weak supplies the check: dereferencing it throws when the model has no such settings.
    return *Weak<MergeItemBaseSettings>(model.GetSettings<MergeItemBaseSettings>());
}

Ref<EntityBehaviour> MergeItemBaseSettings::CreateBehaviour() {
    return New<MergeItemBaseBehaviour>(*this);
}

DESCRIBE(MergeItemBaseSettings) {
    using Self = MergeItemBaseSettings;
    // The keys are separate strings, so renaming a member does not rename its key. Their spelling
    // counts, including the capital in EnergyCost.
    type.Field("model", &Self::model)
        .Field("chain", &Self::chain)
        .Field("isMaxLevel", &Self::isMaxLevel)
        .Field("itemLevel", &Self::itemLevel)
        .Field("allowDrag", &Self::allowDrag)
        .Field("allowMerge", &Self::allowMerge)
        .Field("allowStore", &Self::allowStore)
        .Field("sellPrice", &Self::sellPrice)
        .Field("buyPrice", &Self::buyPrice)
        .Field("EnergyCost", &Self::EnergyCost);
}

}  // namespace Fernhollow
