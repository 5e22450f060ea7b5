/*
 * Draws a cover as a world sprite and lifts it by switching between two sorting orders. Both
 * orders come from described fields, while the icon is picked from the model on each Init.
 */
#include "Submodule/MergeView/Covers/SpriteMergeCoverView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/UI/UICanvasLayer.h"

namespace Fernhollow {

void SpriteMergeCoverView::Init(EntityModel& coverModel) {
    MergeCoverView::Init(coverModel);
    icon->SetSprite(coverModel.RandomIcon());
}

void SpriteMergeCoverView::SetVisible(bool visible) {
    icon->GetObject().SetActive(visible);
}

void SpriteMergeCoverView::SetFlyOver(bool fly) {
    icon->SetSortingOrder(fly ? flyOrder : normalOrder);
    // The order is read back from the icon, so the layer follows what the sprite has just been
    // given.
    if (uiLayer) uiLayer->SetSorting(icon->SortingOrder(), true);
}

DESCRIBE(SpriteMergeCoverView) {
    type.Field("icon", &SpriteMergeCoverView::icon)
        .Field("uiLayer", &SpriteMergeCoverView::uiLayer)
        .Field("normalOrder", &SpriteMergeCoverView::normalOrder)
        .Field("flyOrder", &SpriteMergeCoverView::flyOrder);
}

}  // namespace Fernhollow
