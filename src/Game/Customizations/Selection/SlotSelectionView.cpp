/*
 * Fills a scrolling list with pooled cells and animates its coming and going. `Construct` must
 * supply the pool before the first `Show`. The cells are replaced on each `Show`, but `_showing`
 * lets an animation start only when the list goes from hidden to shown or back.
 */
#include "Game/Customizations/Selection/SlotSelectionView.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/IPoolableView.h"
#include "Game/Customizations/Selection/ItemSlotView.h"
#include "Game/Customizations/Selection/SlotModel.h"
#include "Subsystem/ScrollFocus/ScrollToTopOnNextFrame.h"

namespace Fernhollow {

void SlotSelectionView::Construct(PoolsManager& poolsManager) {
    _pool = poolsManager.GetOrCreatePool(_cellTemplate);
}

void SlotSelectionView::Show(const SlotSelectionModel& model) {
    // The old cells go back first, so the pool can hand them out again for the new list.
    Clear();
    for (const auto& cell : model.Slots)
        _views.emplace_back(IPoolableView::Place(*_pool, *_content, *cell).As<ItemSlotView>());
    if (GetObject().ActiveInHierarchy()) ScrollToTop();
    // The flag is set even without an animation. A list that is already showing gets its new cells
    // without sliding in again.
    if (std::exchange(_showing, true) || !_showAnimation) return;
    if (_hideAnimation) _hideAnimation->sequence.Pause();
    _showAnimation->Play();
}

void SlotSelectionView::Hide(bool immediately) {
    // Hiding a hidden list ends here.
    if (!std::exchange(_showing, false) || !_hideAnimation) return;
    if (_showAnimation) _showAnimation->sequence.Pause();
    _hideAnimation->Play();
    // Completed right after it starts, so the list reaches the animation's end state within this
    // call.
    if (immediately) _hideAnimation->sequence.Complete();
    // Drops a scroll to the top that is still waiting for its frame.
    StopAllRoutines(*this);
}

void SlotSelectionView::Clear() {
    // `_views` is emptied before the first cell is freed, so it never lists a cell that is back in
    // the pool.
    for (const auto& view : std::exchange(_views, {})) _pool->Free(*view);
}

void SlotSelectionView::UpdateContent() {
    for (const auto& view : _views) view->UpdateContent();
}

Routine SlotSelectionView::ScrollToTop() {
    co_await ScrollToTopOnNextFrame(*_scrollRect);
}

DESCRIBE(SlotSelectionView) {
    type.Field("_showAnimation", &SlotSelectionView::_showAnimation)
        .Field("_hideAnimation", &SlotSelectionView::_hideAnimation)
        .Field("_scrollRect", &SlotSelectionView::_scrollRect)
        .Field("_content", &SlotSelectionView::_content)
        .Field("_cellTemplate", &SlotSelectionView::_cellTemplate);
}

}  // namespace Fernhollow
