#pragma once

#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Tween.h"
#include "Submodule/MergeView/Effects/EffectPool.h"
#include "Subsystem/FX/AnimationSlots.h"

namespace Fernhollow {

class AssetsManager;
class BoardCell;
class BoardCellView;
class BoardView;
class EntityInstance;
class FXCollectBonusManager;
class FXManager;
class IMergeItemView;
class MergeItemBaseBehaviour;
class MergeViewSettings;

/// Plays every movement of the board's items. Each has its shape from the profile of an animation slot, and gives an
/// empty tween when there is no view or no profile.
class MergeViewAnimator final : public virtual Object {
public:
    MergeViewAnimator(PoolsManager& poolsManager, AssetsManager& assetsManager, FXManager& fxManager,
                      FXCollectBonusManager& fxCollectBonusManager);

    /// Lifts the item and its covers above the board, or sets them down.
    void SetDragging(MergeItemBaseBehaviour& behaviour, bool dragging);
    /// Lifts the item for the finger. One that is still in the air lands first.
    void PickUp(MergeItemBaseBehaviour& behaviour);
    void Carry(const EntityInstance& item, Vec2 worldPoint);

    /// A bounce, unless the view is in the middle of one or of its spawn flight.
    Tween ClickItemViewAnimation(IMergeItemView* view, AnimationSlots slot);
    Tween CreateItemViewAnimation(IMergeItemView* view);
    Tween DestroyItemViewAnimation(IMergeItemView* view) { return Animate(view, AnimationSlots::MergeDestroyCurve); }
    Tween SlotClickedAnimation(IMergeItemView* view) { return Animate(view, AnimationSlots::MergeSpawnCurve); }
    Tween TakeItemAnimation(IMergeItemView* view) { return Animate(view, AnimationSlots::MergeDestroyCurve); }
    /// Made once for a view and replayed, as the hint bounces the same items every few seconds.
    Tween TipAnimation(IMergeItemView* view);

    /// Glides a dropped or pushed item into its cell.
    Tween BoardCellViewChangeContentAnimation(const BoardCellView& cellView, EntityInstance& item);
    /// Throws a new item from where it appeared to its cell, with a trail.
    void ItemCreatedAndSetted(EntityInstance& item, const BoardCell& targetCell, const BoardView& boardView,
                              bool withAnimation);

    /// The view shrinks and hides, but stays with its item while the sale can be undone.
    void ItemSelledAnimation(EntityInstance& item);
    void ItemSellUndoAnimation(EntityInstance& item);

private:
    Tween Animate(IMergeItemView* view, AnimationSlots slot);
    Tween Fly(EntityInstance& item, const BoardCellView& cellView, AnimationSlots slot);
    void ShowSellPrice(const EntityInstance& item);

    FXManager& _fxManager;
    FXCollectBonusManager& _fxCollectBonusManager;
    const MergeViewSettings& _settings;
    EffectPool _spawnFXPool;
    EffectPool _landingFXPool;
    /// The shrinking of the item sold last.
    Tween activeTween;
};

}  // namespace Fernhollow
