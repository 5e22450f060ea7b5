/*
 * Saves an item quest element as an amount and its model's asset name, and restores it through
 * Load, which checks both first. PlaceToField is not written to the save.
 */
#include "Core/Merge/Rewards/MergeItemQuestElement.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> MergeItemQuestElementSave::LoadToInstance() const {
    const auto element = New<MergeItemQuestElement>();
    element->Load(*this);
    return element;
}

MergeItemQuestElement::MergeItemQuestElement(EntityModel& model, int count, bool placeToField)
    : entityModel(model), PlaceToField(placeToField) {
    amount = count;
}

Ref<QuestElementSave> MergeItemQuestElement::Save() const {
    const auto save = New<MergeItemQuestElementSave>();
    save->amount = amount;
    // The name must be the key that Load looks up; the model must be set, as it is dereferenced.
    save->model = entityModel->AssetName;
    return save;
}

void MergeItemQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<MergeItemQuestElementSave>();
    // A save of another type leaves the element unchanged.
    if (!own) return;
    // Items are shown and given one by one, so an absurd number of them would hang the game.
    constexpr int MostItems = 1000;
    EntityModel* model = EntityModel::ByName().ValueOr(own->model);
    // Amounts from 0 to 1000 pass; -1, 1001 or an unknown model throws before a field is assigned,
    // so the element is not left half loaded.
    if (!model || own->amount < 0 || own->amount > MostItems) {
        throw std::out_of_range(fmt::format("there cannot be {} of the item '{}'", own->amount, own->model));
    }
    entityModel = model;
    amount = own->amount;
}

DESCRIBE(MergeItemQuestElementSave, "Fernhollow.Core.Merge.MergeItemQuestElementSave") {
    type.Field("model", &MergeItemQuestElementSave::model);
}

DESCRIBE(MergeItemQuestElement) {
    type.Field("entityModel", &MergeItemQuestElement::entityModel)
        .Field("PlaceToField", &MergeItemQuestElement::PlaceToField);
}

}  // namespace Fernhollow
