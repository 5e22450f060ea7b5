/*
 * Draws items as world sprites, with their marks on a separate canvas that is shown, hidden and
 * sorted along with the picture. A view is hidden when it is freed and shown again when it is
 * locked or given a model.
 */
#include "Submodule/MergeView/Items/MergeItemSpriteView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Submodule/MergeView/Effects/ItemGlowSpawner.h"
#include "Subsystem/UI/UICanvasLayer.h"

namespace Fernhollow {

void MergeItemSpriteView::OnFree() {
    MergeItemView::OnFree();
    SetViewActive(false);
}

void MergeItemSpriteView::SetModel(EntityInstance& item) {
    MergeItemView::SetModel(item);
    sprite->SetSprite(item.model->RandomIcon());
}

void MergeItemSpriteView::SetViewActive(bool active) {
    InnerView().SetActive(active);
    uiCanvas->SetActive(active);
}

void MergeItemSpriteView::SetFlyOver(bool fly) {
    // The sprite's order is set first because the canvas layer copies it through SortingOrder.
    // With a normalOrder of 1 and a flyOrder of 5, lifting the item puts both at 5.
    sprite->SetSortingOrder(fly ? flyOrder : normalOrder);
    if (uiLayer) uiLayer->SetSorting(SortingOrder(), true);
}

int MergeItemSpriteView::SortingOrder() const {
    return sprite->SortingOrder();
}

DESCRIBE(MergeItemSpriteView) {
    type.Field("sprite", &MergeItemSpriteView::sprite)
        .Field("uiCanvas", &MergeItemSpriteView::uiCanvas)
        .Field("uiLayer", &MergeItemSpriteView::uiLayer)
        .Field("normalOrder", &MergeItemSpriteView::normalOrder)
        .Field("flyOrder", &MergeItemSpriteView::flyOrder);
}

}  // namespace Fernhollow
