/*
 * Turns the bound value into label text: a merge item element with an entity shows the localized
 * form of that entity's name key, and anything else, a null entity included, clears the label.
 */
#include "Game/Shop/MergeItemNameLabel.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

void MergeItemNameLabel::SetModel(const Value& value) {
    const auto* element = value.As<MergeItemQuestElement>();
    label->SetText(element && element->entityModel ? GetLocalized(element->entityModel->nameTerm.Key) : "");
}

DESCRIBE(MergeItemNameLabel) {
    type.Field("label", &MergeItemNameLabel::label);
}

}  // namespace Fernhollow
