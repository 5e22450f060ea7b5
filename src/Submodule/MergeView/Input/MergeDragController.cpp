/*
 * Turns presses, moves and releases of the drag input into picking up, carrying, merging, moving
 * and tapping items. HandleDragBegin picks the item up and remembers it in _selectedItem and its
 * cell in _startCell; the item stays in that cell's data until the release. HandleDragEnd then
 * takes it for a tap, offers it to the drop slots, or empties the start cell and passes the item
 * to HandleDrop. The board can change during a gesture, so IsStillHeld is asked before the item is
 * used. _prevSelected outlives the gesture and tells a first tap from a second.
 */
#include "Submodule/MergeView/Input/MergeDragController.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Board/IMergeDropSlot.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Rules/MergeManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Effects/MergeBoardFXManager.h"
#include "Submodule/MergeView/Effects/PotentialMergeFXSpawner.h"
#include "Submodule/MergeView/Input/IMergeDragInput.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Submodule/MergeView/MergeUtils.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

namespace {

MergeItemBaseBehaviour& BehaviourOf(const EntityInstance& item) {
    return MergeItemBaseBehaviour::Of(item);
}

/// Whether the dragged item has to settle beside the other one without trying anything on it.
bool BouncesOff(const MergeItemBaseBehaviour& dragged, const MergeItemBaseBehaviour& target) {
    // A target that can be dragged does not bounce the item off for lack of AllowMerge, since
    // DropOnItem can still move it aside.
    return dragged.ForceDisableMerge || (!(dragged.AllowMerge && target.AllowMerge) && !target.AllowDrag);
}

}  // namespace

MergeDragController::MergeDragController(BoardsManager& boardsManager, MergeBoardFXManager& mergeBoardFXManager,
                                         MergeSelectionController& selectionController, MergeManager& mergeManager,
                                         SoundCoreManager& soundManager, IMergeDragInput& mergeDragInput,
                                         MergeViewAnimator& mergeViewAnimator,
                                         PotentialMergeFXSpawner& potentialMergeFXSpawner)
    : _boardsManager(boardsManager),
      _mergeBoardFXManager(mergeBoardFXManager),
      _selectionController(selectionController),
      _mergeManager(mergeManager),
      _soundManager(soundManager),
      _mergeDragInput(mergeDragInput),
      _mergeViewAnimator(mergeViewAnimator),
      _potentialMergeFXSpawner(potentialMergeFXSpawner) {
    _mergeDragInput.DragBegin.Add(this, &MergeDragController::HandleDragBegin);
    _mergeDragInput.DragEnd.Add(this, &MergeDragController::HandleDragEnd);
    _mergeDragInput.DragUpdate.Add(this, &MergeDragController::HandleDragUpdate);
}

void MergeDragController::SetDependency(Camera* camera, BoardView& boardView) {
    _mergeCamera = camera;
    _boardView = boardView;
    _potentialMergeFXSpawner.SetDependency(boardView);
}

void MergeDragController::Dispose() {
    _mergeDragInput.DragBegin.RemoveAll(this);
    _mergeDragInput.DragEnd.RemoveAll(this);
    _mergeDragInput.DragUpdate.RemoveAll(this);
    _potentialMergeFXSpawner.Clear();
    // Unlike SetActive(false), this neither sets the item on its cell again nor changes the
    // selection.
    LetGo();
}

void MergeDragController::SetActive(bool active) {
    // Set first, so that input events arriving while the item goes home are ignored.
    _active = active;
    if (active) return;
    ClearEffects();
    ReturnItemToStartCell();
}

void MergeDragController::SetActiveItem(EntityInstance* item) {
    // The next tap on this item then counts as its second and can execute its click; with null it
    // would only select.
    _prevSelected = item;
}

void MergeDragController::HandleDragBegin(Vec2 screenPoint, bool) {
    const Vec2 worldPoint = ToWorld(screenPoint);
    if (!_active || !_boardView->ContainsWorldPoint(worldPoint)) return;
    // Left over from an attempt to drag what cannot be dragged.
    if (_startCell) return ReturnItemToStartCell();

    BoardCell* cell = CellAt(worldPoint);
    const bool isEmpty = cell && !cell->item;
    if (cell && !isEmpty && TryPickUp(*cell)) return;

    _prevSelected = nullptr;
    // A press on an empty cell deselects in any case; one beside the cells or on an item that was
    // not picked up does so only while Interactive.
    if (isEmpty || Interactive) Select(nullptr);
}

bool MergeDragController::TryPickUp(BoardCell& cell) {
    EntityInstance& item = *cell.item;
    auto& behaviour = BehaviourOf(item);
    // The marks are made even when the item then turns out not to be selectable; HandleDragEnd
    // clears them before it checks whether anything is held.
    _potentialMergeFXSpawner.Create(item);
    if (!behaviour.AllowSelect || !(behaviour.ForceInteractive || Interactive)) {
        OnDragBeginFailed(item);
        return false;
    }

    _startCell = cell;
    _selectedItem = item;
    // Read once, so the answer holds for the whole gesture. An item that cannot be dragged is
    // still held, which lets a tap reach it.
    _isSelectedItemDragable = behaviour.AllowDrag;
    item.OnPreDestroy.Add(this, &MergeDragController::HandleItemPreDestroy);
    _mergeViewAnimator.PickUp(behaviour);
    Select(&cell);
    return true;
}

void MergeDragController::HandleDragUpdate(Vec2 screenPoint, bool isClick) {
    if (!_active || isClick || !IsStillHeld() || !_isSelectedItemDragable) return;

    const Vec2 worldPoint = ToWorld(screenPoint);
    if (const BoardCell* cell = CellAt(worldPoint)) {
        const bool wouldMerge = cell->Active && MergeUtils::IsMergeableTo(_selectedItem, cell->item);
        _mergeBoardFXManager.ApplyHoverFx(wouldMerge ? _boardView->ViewOf(cell) : nullptr);
    }
    _mergeViewAnimator.Carry(*_selectedItem, worldPoint);
}

void MergeDragController::HandleDragEnd(Vec2 screenPoint, bool isClick) {
    if (!_active) return;
    ClearEffects();
    if (!IsStillHeld()) return LetGo();

    // Done before the drop, which may use the item up.
    StopWatchingItem();
    _mergeViewAnimator.SetDragging(BehaviourOf(*_selectedItem), false);
    if (isClick) return HandleClick();
    // Leaves _startCell set without LetGo; the next press on the board finds it, sends the item
    // home and does nothing else.
    if (!_isSelectedItemDragable) return;

    const Vec2 worldPoint = ToWorld(screenPoint);
    if (TryDropItemToSlot(worldPoint)) return;

    BoardCell* endCell = CellAt(worldPoint);
    if (!endCell) return ReturnItemToStartCell();

    // From here on the drop may open a window, which switches the input off; nothing must be held by then.
    EntityInstance& item = *_selectedItem;
    BoardCell& startCell = *_startCell;
    LetGo();
    // RoomNear counts on this cell being free. A drop back onto the same cell skips both the
    // emptying and HandleDrop.
    if (endCell != &startCell) startCell.SetItem(nullptr);
    _prevSelected = endCell == &startCell ? Put(item, startCell) : HandleDrop(item, *endCell);
}

void MergeDragController::HandleItemSelled(EntityInstance& item) {
    if (_selectedItem == &item) StopWatchingItem();
}

void MergeDragController::ReturnItemToStartCell() {
    // Read before LetGo, which clears both fields that IsStillHeld compares.
    BoardCell* home = IsStillHeld() ? _startCell.Get() : nullptr;
    LetGo();
    if (!home) return;
    home->SetItem(home->item, false, true);
    Select(home);
}

bool MergeDragController::IsStillHeld() const {
    return _startCell && _startCell->item.Get() == _selectedItem.Get();
}

void MergeDragController::StopWatchingItem() {
    if (_selectedItem) _selectedItem->OnPreDestroy.RemoveAll(this);
}

void MergeDragController::LetGo() {
    StopWatchingItem();
    _selectedItem = nullptr;
    _startCell = nullptr;
}

void MergeDragController::ClearEffects() {
    _mergeBoardFXManager.StopHoverFx();
    _potentialMergeFXSpawner.Clear();
}

void MergeDragController::HandleClick() {
    const BoardCell& cell = *_startCell;
    EntityInstance& item = *_selectedItem;
    LetGo();
    if (BehaviourOf(item).ForceDisableClick) return;

    _soundManager.TryPlayOne(SoundSlot::MergeTap);
    // Two taps are needed: the first on an item selects and bounces it, the second executes its
    // click, provided _prevSelected is still that item.
    if (_prevSelected != &item) {
        _prevSelected = item;
        Select(&cell);
        _mergeViewAnimator.ClickItemViewAnimation(_selectionController.SelectedView(),
                                                  AnimationSlots::MergeBounceSelect);
    } else if (EntityInstance* selected = _selectionController.SelectedItem()) {
        _selectionController.InvokeClick();
        _mergeViewAnimator.ClickItemViewAnimation(_selectionController.SelectedView(), AnimationSlots::MergeBounceTap);
        BehaviourOf(*selected).ExecuteClick();
    }
}

// True means that the drop is settled: a slot took the item, or it is no longer held. False lets
// HandleDragEnd go on to the cells.
bool MergeDragController::TryDropItemToSlot(Vec2 worldPoint) {
    EntityInstance& item = *_selectedItem;
    BoardCell& startCell = *_startCell;
    if (!Interactive && !BehaviourOf(item).ForceInteractive) return false;

    const auto takesItem = [&](IMergeDropSlot* slot) {
        const SceneObject* target = slot ? slot->Target() : nullptr;
        // TakeItem comes last, so only an active slot under the finger is asked, and none_of stops
        // at the first that takes the item.
        return target && target->WorldRect().Contains(worldPoint) && target->ActiveInHierarchy() &&
               slot->TakeItem(item);
    };
    // A slot that refuses may lead away from the board, which has then sent the item home already.
    if (std::ranges::none_of(dropSlots, takesItem)) return !IsStillHeld();

    LetGo();
    Select(nullptr);
    startCell.SetItem(nullptr);
    _prevSelected = nullptr;
    _boardsManager.SetDirty();
    return true;
}

EntityInstance* MergeDragController::HandleDrop(EntityInstance& item, BoardCell& endCell) {
    _boardsManager.SetDirty();
    // Whatever lies in a hole of the board is out of play: the item settles beside it.
    if (!endCell.Active) return Put(item, RoomNear(endCell));
    if (endCell.item && !BouncesOff(BehaviourOf(item), BehaviourOf(*endCell.item))) return DropOnItem(item, endCell);
    return Put(item, RoomNear(endCell));
}

// Tries a merge, then the item's own action on the target, then the target's on the item. When all
// fail, one of the two makes room.
EntityInstance* MergeDragController::DropOnItem(EntityInstance& item, BoardCell& endCell) {
    if (EntityInstance* result = _mergeManager.TryToMerge(item, endCell)) {
        Select(&endCell);
        _mergeBoardFXManager.CreateMergeFx(*result);
        // The result is new to the player, whose first tap on it only selects.
        return nullptr;
    }

    EntityInstance& other = *endCell.item;
    auto& target = BehaviourOf(other);
    // IsGone is asked after ExecuteDropSelf, which can have used up the target. On success nothing
    // here places the dragged item again.
    if (BehaviourOf(item).ExecuteDropSelf(other) || (!target.IsGone() && target.ExecuteDropCatch(item))) {
        Select(&endCell);
        return endCell.item;
    }

    // A tool can use up the target and still need a cell itself.
    if (target.IsGone() || !target.AllowDrag) return Put(item, RoomNear(endCell));
    // endCell is still filled here, so another cell is found. On an otherwise full board that is
    // the cell the item came from, and the two swap places.
    RoomNear(endCell).SetItem(&other, false, true);
    return Put(item, endCell);
}

// The returned item becomes _prevSelected, so the first tap after a move can already execute its
// click.
EntityInstance* MergeDragController::Put(EntityInstance& item, BoardCell& cell) {
    cell.SetItem(&item, false, true);
    Select(&cell);
    return &item;
}

/// The cell itself when it is free. There always is one, since the dropped item has just left its own.
BoardCell& MergeDragController::RoomNear(const BoardCell& cell) const {
    return *Weak<BoardCell>(_boardsManager.currentBoard->GetNearestEmptyCell(Vec2(cell.pos)));
}

Vec2 MergeDragController::ToWorld(Vec2 screenPoint) const {
    // Falls back to the main camera when SetDependency was given none.
    return (_mergeCamera ? *_mergeCamera : Camera::Main()).ScreenToWorld(screenPoint);
}

BoardCell* MergeDragController::CellAt(Vec2 worldPoint) const {
    const BoardCellView* view = _boardView->ViewAt(worldPoint);
    return view ? view->cell.Get() : nullptr;
}

void MergeDragController::Select(const BoardCell* cell) {
    _selectionController.SelectCell(_boardView ? _boardView->ViewOf(cell) : nullptr);
}

DESCRIBE(MergeDragController) {}

}  // namespace Fernhollow
