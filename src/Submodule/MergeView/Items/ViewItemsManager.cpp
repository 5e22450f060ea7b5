/*
 * Gives items and their covers pooled views, takes the views back, and connects the items' timers
 * to the dials. CreateItemView locks a view, links it to the item, binds the model, adds the
 * covers and lastly follows the timers; DestroyItemView breaks these links and returns the view to
 * its pool, at once or after a shrink. The links live on the entities, in view and viewObject, so
 * the other methods look them up there and skip an entity that has none. A timer start goes to
 * whichever view the item has at that moment.
 */
#include "Submodule/MergeView/Items/ViewItemsManager.h"

#include <ranges>

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Covers/MergeCoverView.h"
#include "Submodule/MergeView/Items/MergeItemView.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

namespace {

bool CostsEnergy(const EntityInstance& item) {
    const auto* spawner = item.GetBaseBehaviour<IMergeItemSpawner>();
    // A spawner that takes another resource, or energy in an amount of 0, gets no icon.
    return spawner && spawner->ConsumeType() == GameResourceType::Energy && spawner->ConsumeAmount() > 0;
}

Timer* TimerOf(const RechargeBehaviour& recharge) {
    return recharge.cooldown;
}

Timer* TimerOf(const MergeItemSpawnerBlockerBehaviour& blocker) {
    return blocker.UnlockTimer();
}

/// Calls `visit(behaviour)` for each of the item's behaviours that can make the player wait.
void ForEachTimed(const EntityInstance& item, auto visit) {
    if (auto* recharge = item.GetBehaviour<MergeItemSpawnerCooldownBehaviour>()) visit(*recharge);
    if (auto* refill = item.GetBehaviour<MergeItemDropperCooldownBehaviour>()) visit(*refill);
    // The view follows one timer at a time, so the order of visits matters: if a recharge and a
    // lock both have a timer when the view is made, the lock's is visited last and is the one
    // shown.
    if (auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>()) visit(*blocker);
}

void HandleCooldownStarted(const auto& behaviour) {
    if (IMergeItemView* view = IMergeItemView::Of(behaviour.entity)) view->SetCooldownTimer(TimerOf(behaviour));
}

}  // namespace

ViewItemsManager::ViewItemsManager(MergeViewAnimator& mergeViewAnimator, AssetsManager& assetsManager,
                                   PoolsManager& poolsManager)
    : _mergeViewAnimator(mergeViewAnimator) {
    const auto& settings = assetsManager.RequireModuleSettings<MergeViewSettings>();
    _itemsPool = poolsManager.GetOrCreatePool(settings.boardItemViewTemplate);
    _coversPool = poolsManager.GetOrCreatePool(settings.boardCoverViewTemplate);
}

void ViewItemsManager::CreateItemView(EntityInstance& item, Vec2 position) {
    // A view the item still has must go back first: item.view is overwritten below, and with it
    // the link by which the old view is found and freed.
    DestroyItemView(item, true);

    MergeItemView& view = *_itemsPool->Lock();
    SceneObject& object = view.GetObject();
    item.view = view;
    // Has to be set before the covers are made, as CreateCoverView attaches each cover to this
    // object and makes none while it is null.
    item.viewObject = object;
    view.SetModel(item);
    object.SetActive(true);
    object.SetPosition(position);
    object.SetRotation(0);
    _mergeViewAnimator.CreateItemViewAnimation(&view);
    CreateCoversViews(item);

    // A pooled view may still show what its last item left, so these states are set anew for each
    // item.
    view.SetFlyOver(false);
    view.SetCooldown(0);
    view.SetEnergyIcon(CostsEnergy(item));
    view.SetDebug({});
    // Comes after SetCooldown(0), which would otherwise hide the dial of a timer that is already
    // running until its next tick.
    FollowTimers(item);
}

void ViewItemsManager::DestroyItemView(EntityInstance& item, bool immediately) {
    auto* view = Cast<MergeItemView>(item.view);
    if (!view) return;

    StopFollowingTimers(item);
    DestroyCoversViews(item);
    // The item lets go before the shrink starts, so it can get a new view while the old one is
    // still shrinking, and a second call returns early instead of freeing the same view twice.
    item.view = nullptr;
    item.viewObject = nullptr;
    view->CurrentCell = nullptr;

    // An empty Tween tests false, so an immediate removal and an animation that was not made both
    // free the view on the next line. Otherwise the view stays out of the pool until the shrink
    // completes.
    const Tween shrink = immediately ? Tween() : _mergeViewAnimator.DestroyItemViewAnimation(view);
    if (!shrink) return _itemsPool->Free(*view);
    shrink.OnComplete(this, [this, view] { _itemsPool->Free(*view); });
}

void ViewItemsManager::CreateCoversViews(const EntityInstance& item) {
    // Goes through the list backwards, so the first cover is attached to the item's object after
    // all the others.
    for (const auto& cover : MergeItemBaseBehaviour::Of(item).covers | std::views::reverse) {
        CreateCoverView(cover->CoverEntity());
    }
}

void ViewItemsManager::CreateCoverView(EntityInstance& cover) {
    SceneObject* itemObject = MergeCoverBaseBehaviour::Of(cover).ItemEntity->viewObject;
    // An item without a view gets no cover views now; CreateItemView makes them along with its
    // own.
    if (!itemObject) return;

    MergeCoverView& view = *_coversPool->Lock();
    view.GetObject().SetParent(itemObject, false);
    view.Init(*cover.model);
    cover.view = view;
    cover.viewObject = view.GetObject();
}

void ViewItemsManager::DestroyCoversViews(const EntityInstance& item) {
    for (const auto& cover : MergeItemBaseBehaviour::Of(item).covers | std::views::reverse) {
        DestroyCoverView(cover->CoverEntity());
    }
}

void ViewItemsManager::DestroyCoverView(EntityInstance& cover) {
    auto* view = Cast<MergeCoverView>(cover.view);
    if (!view) return;
    // Unlinked before it is freed, so the cover does not point at a view that the pool may hand to
    // another.
    cover.view = nullptr;
    cover.viewObject = nullptr;
    _coversPool->Free(*view);
}

IMergeItemView* ViewItemsManager::GetItemView(const EntityInstance& item) const {
    return IMergeItemView::Of(&item);
}

IMergeCoverView* ViewItemsManager::GetCoverView(const EntityInstance& cover) const {
    return IMergeCoverView::Of(&cover);
}

void ViewItemsManager::FollowTimers(EntityInstance& item) {
    ForEachTimed(item, [this]<class Behaviour>(Behaviour& behaviour) {
        behaviour.OnTimerStart.Add(this, [](Behaviour& started) { HandleCooldownStarted(started); });
        // A timer that is already there raised its start before this subscription, so it is picked
        // up by hand.
        if (TimerOf(behaviour)) HandleCooldownStarted(behaviour);
    });
}

void ViewItemsManager::StopFollowingTimers(const EntityInstance& item) {
    // Keeps it to one handler per behaviour, since FollowTimers adds another each time the item
    // gets a view.
    ForEachTimed(item, [this](auto& behaviour) { behaviour.OnTimerStart.RemoveAll(this); });
}

DESCRIBE(ViewItemsManager) {}

}  // namespace Fernhollow
