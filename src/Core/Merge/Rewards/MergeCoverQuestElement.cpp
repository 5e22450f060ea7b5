/*
 * Saves a cover quest element as an amount and its model's asset name, and restores it by looking
 * that name up. LoadToInstance makes an empty element and leaves the filling to Load.
 */
#include "Core/Merge/Rewards/MergeCoverQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> MergeCoverQuestElementSave::LoadToInstance() const {
    const auto element = New<MergeCoverQuestElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> MergeCoverQuestElement::Save() const {
    const auto save = New<MergeCoverQuestElementSave>();
    save->amount = amount;
    save->model = coverModel->AssetName;
    return save;
}

void MergeCoverQuestElement::Load(const QuestElementSave& save) {
    // A save of another type leaves the element as it was.
    if (const auto* own = save.As<MergeCoverQuestElementSave>()) {
        // The lookup comes before the amount, so a throw changes neither.
        coverModel = EntityModel::ByName().At(own->model);
        amount = own->amount;
    }
}

DESCRIBE(MergeCoverQuestElementSave, "Fernhollow.Core.Merge.MergeCoverQuestElementSave") {
    type.Field("model", &MergeCoverQuestElementSave::model);
}

DESCRIBE(MergeCoverQuestElement) {
    type.Field("coverModel", &MergeCoverQuestElement::coverModel);
}

}  // namespace Fernhollow
