/*
 * Shows a sell button or a delete button for the bound item by weighing its price against a
 * threshold whenever the model is set or updated.
 */
#include "Submodule/MergePanels/Item/SellDeleteButtonsSwitcher.h"

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

void SellDeleteButtonsSwitcher::SetModel(IModel* model) {
    SetBaseModel(model);
    SetChildrenModel(model);
    CheckAmount();
}

void SellDeleteButtonsSwitcher::UpdatedModel() {
    UpdateBaseModel();
    UpdateChildren();
    CheckAmount();
}

void SellDeleteButtonsSwitcher::CheckAmount() {
    const auto* entity = GetValue().As<EntityInstance>();
    const auto* item = entity ? entity->GetBehaviour<MergeItemBaseBehaviour>() : nullptr;
    // A value that is no item, an item that may not be sold and one without a price all give null
    // here, which hides both buttons.
    const QuestElement* price = item && item->AllowSell ? item->settings->sellPrice.Get() : nullptr;
    sellButton->SetActive(price && price->amount >= minimumAmount);
    // With a minimumAmount of 5, a price of 4 shows delete and a price of 5 shows sell.
    deleteButton->SetActive(price && price->amount < minimumAmount);
}

DESCRIBE(SellDeleteButtonsSwitcher) {
    type.Field("sellButton", &SellDeleteButtonsSwitcher::sellButton)
        .Field("deleteButton", &SellDeleteButtonsSwitcher::deleteButton)
        .Field("minimumAmount", &SellDeleteButtonsSwitcher::minimumAmount);
}

}  // namespace Fernhollow
