/*
 * Draws items as interface images and lifts the moving ones above their neighbours with a canvas
 * of their own. SetFlyOver, StartAnimation and EndAnimation each update their part of the state
 * and then call RefreshCanvas, which works out from both parts whether the canvas is on and at
 * what order. The second view is for items with a cumulative spawner, whose current image it takes
 * again on that behaviour's OnClick.
 */
#include "Submodule/MergeView/Items/MergeItemImageView.h"

#include "Core/Merge/Generators/MergeItemSpawnerCumulativeBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Submodule/MergeView/Effects/ItemGlowSpawner.h"

namespace Fernhollow {

void MergeItemImageView::OnFree() {
    MergeItemView::OnFree();
    // Clears the flag of a flight that was cut short, so that the view does not carry it to its
    // next item.
    SetFlyOver(false);
}

void MergeItemImageView::SetModel(EntityInstance& item) {
    MergeItemView::SetModel(item);
    _image->SetSprite(item.model->RandomIcon());
}

void MergeItemImageView::SetViewActive(bool active) {
    InnerView().SetActive(active);
    _marksHolder->SetActive(active);
}

void MergeItemImageView::SetFlyOver(bool fly) {
    _fly = fly;
    RefreshCanvas();
}

void MergeItemImageView::StartAnimation() {
    // The base counts the animation first, since RefreshCanvas reads that count through
    // IsAnimating.
    MergeItemView::StartAnimation();
    RefreshCanvas();
}

void MergeItemImageView::EndAnimation() {
    MergeItemView::EndAnimation();
    RefreshCanvas();
}

// The canvas is made once and then only switched, so that the hint's bounce every few seconds builds nothing.
void MergeItemImageView::RefreshCanvas() {
    // With _dragOrder at 10, a flying view is drawn at 10, one that only bounces at 9, and one
    // that does neither has its canvas switched off.
    const bool lifted = _fly || IsAnimating();
    if (!lifted) {
        if (_canvas) _canvas->SetEnabled(false);
        return;
    }
    if (!_canvas) _canvas = GetObject().AddComponent<Canvas>(_dragLayer, _dragOrder);
    _canvas->SetEnabled(true);
    // What is carried passes over what only bounces.
    _canvas->SetSortingOrder(_fly ? _dragOrder : _dragOrder - 1);
}

void BrambleMergeItemImageView::OnFree() {
    MergeItemImageView::OnFree();
    if (_cumulativeBeh) std::exchange(_cumulativeBeh, nullptr)->OnClick.RemoveAll(this);
}

void BrambleMergeItemImageView::SetModel(EntityInstance& item) {
    // The base sets a random icon, which UpdateIcon then replaces, so it has to run first.
    MergeItemImageView::SetModel(item);
    _cumulativeBeh = item.GetBehaviour<MergeItemSpawnerCumulativeBehaviour>();
    if (!_cumulativeBeh) return;
    _cumulativeBeh->OnClick.Add(this, &BrambleMergeItemImageView::UpdateIcon);
    UpdateIcon();
}

void BrambleMergeItemImageView::UpdateIcon() {
    _image->SetSprite(_cumulativeBeh->CurrentImage());
}

DESCRIBE(MergeItemImageView) {
    type.Field("_marksHolder", &MergeItemImageView::_marksHolder)
        .Field("_image", &MergeItemImageView::_image)
        .Field("_dragLayer", &MergeItemImageView::_dragLayer)
        .Field("_dragOrder", &MergeItemImageView::_dragOrder);
}

DESCRIBE(BrambleMergeItemImageView) {}

}  // namespace Fernhollow
