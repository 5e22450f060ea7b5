/*
 * Turns animation profiles into tweens on item views and keeps the state around them in step. A
 * tween made through Tie marks its view as animating until the tween is killed, and the view's
 * Flight and CurrentTween let later calls finish or refuse an animation. Fly is the shared path of
 * gliding and thrown items: it lifts the item, moves it to the cell and sets it down on
 * completion. A sale keeps its tween in activeTween, so that an undo can finish it before showing
 * the item again.
 */
#include "Submodule/MergeView/MergeViewAnimator.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Covers/IMergeCoverView.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/AnimationProfile.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/FX/FXManager.h"

namespace Fernhollow {

namespace {

/// An item under the finger is drawn larger, so that it shows around the fingertip.
constexpr float CarriedScale = 1.2f;

/// Has the view count as animating while the tween lives, and the tween end with the view's stay on the board.
Tween Tie(IMergeItemView& view, const Tween& tween) {
    view.StartAnimation();
    return tween.SetTarget(view).OnKill(&view, &IMergeItemView::EndAnimation);
}

/// Leaves the trail behind to fade, however its flight has ended.
void CutLoose(const PlacedEffect& trail) {
    // The effect may be gone by now. Unparenting comes before Dispose, so that the trail no longer
    // moves with the item while it fades.
    FXHolder* effect = trail.Get();
    if (!effect) return;
    effect->GetObject().SetParent(nullptr);
    effect->Dispose(false);
}

}  // namespace

// The pools are built from _settings, so it has to stay declared before them in the class: members
// are initialised in the order of their declaration.
MergeViewAnimator::MergeViewAnimator(PoolsManager& poolsManager, AssetsManager& assetsManager, FXManager& fxManager,
                                     FXCollectBonusManager& fxCollectBonusManager)
    : _fxManager(fxManager),
      _fxCollectBonusManager(fxCollectBonusManager),
      _settings(assetsManager.RequireModuleSettings<MergeViewSettings>()),
      _spawnFXPool(poolsManager, _settings.SpawnFlyFX),
      _landingFXPool(poolsManager, _settings.SpawnLandingFX) {}

void MergeViewAnimator::SetDragging(MergeItemBaseBehaviour& behaviour, bool dragging) {
    // The flag is set even for an item that has no view; the views of the item and its covers are
    // raised only where they exist.
    behaviour.IsDragging = dragging;
    if (IMergeItemView* view = IMergeItemView::Of(behaviour.entity)) view->SetFlyOver(dragging);
    for (const auto& cover : behaviour.covers) {
        if (IMergeCoverView* view = IMergeCoverView::Of(&cover->CoverEntity())) view->SetFlyOver(dragging);
    }
}

void MergeViewAnimator::PickUp(MergeItemBaseBehaviour& behaviour) {
    // The flight has to finish before the lift, because its completion calls SetDragging with
    // false and would otherwise set the item down again under the finger.
    if (const IMergeItemView* view = IMergeItemView::Of(behaviour.entity)) view->Flight.Kill(true);
    SetDragging(behaviour, true);
}

void MergeViewAnimator::Carry(const EntityInstance& item, Vec2 worldPoint) {
    // Position and scale are set outright, not added to, so repeated calls during a drag leave the
    // scale at 1.2. The item must have its view object.
    item.viewObject->SetPosition(worldPoint);
    item.viewObject->SetScale(CarriedScale);
}

Tween MergeViewAnimator::ClickItemViewAnimation(IMergeItemView* view, AnimationSlots slot) {
    if (!view || view->CurrentTween.IsPlaying()) return {};
    // Only a tween that no longer plays gets this far; it is killed before the new one takes its
    // place.
    view->CurrentTween.Kill(true);
    return view->CurrentTween = Animate(view, slot);
}

Tween MergeViewAnimator::CreateItemViewAnimation(IMergeItemView* view) {
    const AnimationProfile* profile = _fxManager.ProfileBySlot(AnimationSlots::MergeSpawnCurve);
    if (!view || !profile) return {};
    // The scale drops to 0 at once, so the view is not seen at full size before the tween begins.
    // This comes after the checks, as without a profile nothing would grow the view back.
    view->InnerView().SetScale(0);
    return Tie(*view, profile->GetFullTween(&view->InnerView(), {.startScale = Vec2(0), .endScale = Vec2(1)}));
}

Tween MergeViewAnimator::Animate(IMergeItemView* view, AnimationSlots slot) {
    const AnimationProfile* profile = _fxManager.ProfileBySlot(slot);
    return view && profile ? Tie(*view, profile->GetFullTween(&view->InnerView())) : Tween();
}

Tween MergeViewAnimator::TipAnimation(IMergeItemView* view) {
    const AnimationProfile* profile = _fxManager.ProfileBySlot(AnimationSlots::MergeBounceTip);
    if (!view || !profile) return {};
    // A tip that is playing is handed back without another StartAnimation, so that starts and ends
    // stay paired.
    if (view->Tip.IsPlaying()) return view->Tip;
    view->StartAnimation();
    if (view->Tip) return view->Tip.Restart();
    // It stays after completing; only a kill while it plays, such as the view's return to its pool, ends it.
    return view->Tip = profile->GetFullTween(&view->InnerView())
                           .SetAutoKill(false)
                           .SetTarget(*view)
                           .OnComplete(view, &IMergeItemView::EndAnimation)
                           .OnKill(view, &IMergeItemView::EndAnimation);
}

Tween MergeViewAnimator::Fly(EntityInstance& item, const BoardCellView& cellView, AnimationSlots slot) {
    const AnimationProfile* profile = _fxManager.ProfileBySlot(slot);
    IMergeItemView* view = IMergeItemView::Of(&item);
    if (!view || !profile) return {};

    auto& behaviour = MergeItemBaseBehaviour::Of(item);
    SetDragging(behaviour, true);
    // The target is the cell's place in the world at the start of the flight. The tween is kept in
    // Flight so that PickUp can finish it early.
    view->Flight = Tie(*view, profile->GetFullTween(&view->ViewObject(), {.target = cellView.GetObject().Position()}));
    return view->Flight.OnComplete(&behaviour, [this, view, &behaviour] {
        // The window may have changed its size under the flight.
        view->ViewObject().SetLocalPosition({0, 0});
        SetDragging(behaviour, false);
    });
}

Tween MergeViewAnimator::BoardCellViewChangeContentAnimation(const BoardCellView& cellView, EntityInstance& item) {
    return Fly(item, cellView, AnimationSlots::MergeDropCurve);
}

void MergeViewAnimator::ItemCreatedAndSetted(EntityInstance& item, const BoardCell& targetCell,
                                             const BoardView& boardView, bool withAnimation) {
    const BoardCellView* cellView = boardView.ViewOf(&targetCell);
    if (!withAnimation || !cellView) return;
    const Tween flight = Fly(item, *cellView, AnimationSlots::MergeSpawnFlyCurve);
    if (!flight) return;

    // While the flight is also the CurrentTween, ClickItemViewAnimation refuses to bounce the
    // item.
    IMergeItemView::Of(&item)->CurrentTween = flight;
    const PlacedEffect trail = _spawnFXPool.PlayUnder(*item.viewObject);
    // The trail is let go on kill, which also covers a flight that is cut short, while the landing
    // effect waits for completion.
    flight.OnKill(this, [trail] { CutLoose(trail); });
    flight.AddOnComplete(cellView, [this, cellView] { _landingFXPool.PlayUnder(cellView->GetObject()); });
}

void MergeViewAnimator::ItemSelledAnimation(EntityInstance& item) {
    SceneObject* object = item.viewObject;
    if (!object) return;

    activeTween = DestroyItemViewAnimation(IMergeItemView::Of(&item));
    // The price effect is created while the object is still active, even when there is no tween
    // and the object is hidden right after.
    ShowSellPrice(item);
    if (!activeTween) return object->SetActive(false);
    activeTween.OnComplete(object, [object] { object->SetActive(false); });
}

void MergeViewAnimator::ShowSellPrice(const EntityInstance& item) {
    QuestElement* price = MergeItemBaseBehaviour::Of(item).settings->sellPrice;
    // An item with no price, or with an amount of 0, sells without an effect.
    if (!price || price->amount <= 0) return;
    // CreateFX is given a quest, so the price is wrapped as the only reward of one made for this
    // call.
    const Ref<Quest> sale = New<Quest>();
    sale->rewards = {price};
    _fxCollectBonusManager.CreateFX(sale, item.viewObject);
}

void MergeViewAnimator::ItemSellUndoAnimation(EntityInstance& item) {
    // Finishing the shrink runs its completion, which hides the object, so this has to come before
    // SetActive(true). The exchange leaves the field empty, so a second undo finds no old tween.
    std::exchange(activeTween, {}).Kill(true);
    if (!item.viewObject) return;
    item.viewObject->SetActive(true);
    CreateItemViewAnimation(IMergeItemView::Of(&item));
}

DESCRIBE(MergeViewAnimator) {}

}  // namespace Fernhollow
