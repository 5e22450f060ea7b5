/*
 * Shows one board cell: its tile, the view of the item in it, which covers are visible, and the
 * quest marker. Reinitialize binds the view to a cell and subscribes to its content; each change
 * then runs HandleContentChanged, which lets go of the old item and adopts the new one's view. The
 * item and its view are tracked apart, because an item may have no view. OnDespawned undoes these
 * links, and Reinitialize must run again before the next use.
 */
#include "Submodule/MergeView/Board/BoardCellView.h"

#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Engine/Render/Sprite.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Submodule/MergeView/Board/PointChecker.h"
#include "Submodule/MergeView/Covers/IMergeCoverView.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"

namespace Fernhollow {

void BoardCellView::Pool::Reinitialize(SceneObject& parent, BoardCell& cell, Vec2 localPosition, BoardCellView& view) {
    view.GetObject().SetParent(&parent, false);
    view.GetObject().SetLocalPosition(localPosition);
    view.Reinitialize(cell);
}

void BoardCellView::Construct(ViewItemsManager& viewItemsManager, MergeViewAnimator& mergeViewAnimator,
                              IQuestRequirementsHolder& questRequirementsHolder) {
    _viewItemsManager = viewItemsManager;
    _mergeViewAnimator = mergeViewAnimator;
    _questRequirementsHolder = questRequirementsHolder;
}

bool BoardCellView::Empty() const {
    // Also true while no cell is bound, as after OnDespawned.
    return !cell || !cell->item;
}

bool BoardCellView::ContainsWorldPoint(Vec2 point) const {
    return _pointChecker->ContainsWorldPoint(point);
}

void BoardCellView::Reinitialize(BoardCell& shownCell) {
    cell = shownCell;
    GetObject().Name = fmt::format("Cell {},{}", cell->pos.x, cell->pos.y);
    // A hole has no tile: the field is cut out around it, and the frame's wood shows through as part of the frame.
    _tile->SetEnabled(cell->Active);
    // Neighbours in a row or column differ by one in x + y, so they get different sprites when
    // there are at least two: with two, cell 2,3 takes index 1 and cell 3,3 index 0. An active
    // cell needs at least one sprite, as their count is the divisor.
    if (cell->Active) _tile->SetSprite(_tileSprites.at((cell->pos.x + cell->pos.y) % _tileSprites.size()));
    SetSelected(false);
    cell->OnContentChanged.Add(this, &BoardCellView::HandleContentChanged);
    // Shows what the cell already holds; instant puts the item's view in place without an
    // animation.
    HandleContentChanged(*cell, true, false);
}

void BoardCellView::OnDespawned() {
    cell->OnContentChanged.RemoveAll(this);
    // ReleaseItem clears _item, so the pointer is kept aside. The item's view is destroyed last,
    // once its tween is killed and it no longer points at this cell.
    EntityInstance* item = _item;
    ReleaseItem();
    cell = nullptr;
    if (item) _viewItemsManager->DestroyItemView(*item, true);
}

void BoardCellView::HandleContentChanged(BoardCell&, bool instant, bool translate) {
    // Must come before _item is replaced, or the handlers on the old item would stay subscribed.
    // It also keeps a repeated call for the same item from subscribing twice.
    ReleaseItem();
    _item = cell->item;
    if (_item) {
        _item->model->OnChanged.Add(this, &BoardCellView::HandleModelChanged);
        MergeItemBaseBehaviour::Of(*_item).OnCoversUpdate.Add(this, &BoardCellView::HandleCoversUpdate);
        if (IMergeItemView* view = IMergeItemView::Of(_item)) AdoptView(*view, instant, translate);
    }
    HandleCoversUpdate();
    HandleModelChanged();
}

// Each member is emptied as it is read, so a second call finds null and does nothing.
void BoardCellView::ReleaseItem() {
    if (EntityInstance* item = std::exchange(_item, nullptr)) {
        item->model->OnChanged.RemoveAll(this);
        MergeItemBaseBehaviour::Of(*item).OnCoversUpdate.RemoveAll(this);
    }
    if (IMergeItemView* view = std::exchange(View, nullptr)) {
        view->CurrentTween.Kill();
        view->CurrentCell = nullptr;
    }
}

void BoardCellView::AdoptView(IMergeItemView& view, bool instant, bool translate) {
    // An item lies in one cell only.
    if (view.CurrentCell) view.CurrentCell->SetItem(nullptr);
    View = view;
    // Set only after the old cell was told to drop the item, since the check above needs the old
    // value.
    view.CurrentCell = cell;
    view.Flight.Kill();

    SceneObject& object = view.ViewObject();
    object.SetParent(&GetObject(), !instant);
    object.SetScale(1);
    _mergeViewAnimator->SetDragging(MergeItemBaseBehaviour::Of(*_item), !instant);
    // With both flags false nothing below moves the view, and it stays where SetParent left it.
    if (instant) {
        object.SetLocalPosition({0, 0});
    } else if (translate) {
        _mergeViewAnimator->BoardCellViewChangeContentAnimation(*this, *_item);
    }
}

void BoardCellView::HandleCoversUpdate() {
    if (!_item) return;
    bool coversHidden = false;
    bool itemHidden = false;
    // The order of the covers matters: a cover hides those after it but not itself, because the
    // flag is raised after its own visibility is set. If only the second of three has
    // hideBottomCovers, the first two show and the third doesn't. For the item, one cover with
    // hideItem anywhere in the list is enough.
    for (const auto& cover : MergeItemBaseBehaviour::Of(*_item).covers) {
        if (IMergeCoverView* view = IMergeCoverView::Of(&cover->CoverEntity())) view->SetVisible(!coversHidden);
        coversHidden |= cover->settings->hideBottomCovers;
        itemHidden |= cover->settings->hideItem;
    }
    if (View) View->SetViewActive(!itemHidden);
}

// Also reached with a null _item when the cell is emptied, so the marker is worked out anew and
// not kept from the last item.
void BoardCellView::HandleModelChanged() {
    _questMarkerGO->SetActive(IsWantedByQuest(_item, *_questRequirementsHolder));
}

DESCRIBE(BoardCellView) {
    type.Field("_pointChecker", &BoardCellView::_pointChecker)
        .Field("_selectionGO", &BoardCellView::_selectionGO)
        .Field("_questMarkerGO", &BoardCellView::_questMarkerGO)
        .Field("_tile", &BoardCellView::_tile)
        .Field("_tileSprites", &BoardCellView::_tileSprites);
}

}  // namespace Fernhollow
