#pragma once

#include <functional>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "RecycleScrollerUI/IRecycleScrollerDelegate.h"
#include "RecycleScrollerUI/Snap/IRecycleScrollerSnapCellPool.h"
#include "RecycleScrollerUI/TweenType.h"

namespace Fernhollow {
namespace Engine {
class Button;
}

/// Makes a carousel of a `RecycleScroller`: one page for each model, as long as the view, and two buttons to turn them.
/// The current page and its neighbours are kept ready. Dragging by hand does not change which page is current.
class RecycleScrollerSnap final : public Component, public IRecycleScrollerDelegate {
public:
    using Page = IRecycleScrollerSnapCellView;

    /// Must come before the first reload.
    void Init(IRecycleScrollerSnapCellPool& pool) { _pool = pool; }

    /// Takes any list of objects. They are shown from the next `ReloadData`.
    void SetModels(const auto& models) {
        _models.assign(std::begin(models), std::end(models));
        FitToModels();
    }
    /// Null when there is no such page.
    Object* GetModel(int index) const { return HasIndex(_models, index) ? _models[index].Get() : nullptr; }
    int Size() const { return CountOf(_models); }
    int CurrentIndex() const { return _currentIndex; }

    void ScrollTo(int index, TweenType tweenType = TweenType::immediate, float tweenTime = 0,
                  std::function<void()> jumpComplete = {}, bool forceCalculateRange = false);
    /// Nothing at the ends, or while the last turn is still moving.
    void Next() { TurnTo(_currentIndex + 1); }
    void Prev() { TurnTo(_currentIndex - 1); }

    void ReloadData();
    /// Gives every page back, and makes the first current.
    void ClearAll();
    /// The page's view, taken from the pool if it has none yet.
    Page& CacheCell(int dataIndex);

    int GetNumberOfCells(const RecycleScroller&) override { return Size(); }
    float GetCellViewSize(const RecycleScroller& scroller, int dataIndex) override;
    IRecycleScrollerCellView& GetCellView(RecycleScroller& scroller, int dataIndex, int cellIndex) override;
    void CellViewWillRecycle(IRecycleScrollerCellView& cellView) override;

    /// The new current page, as the move there begins. A button raises it twice.
    Event<int> Scrolled;

private:
    friend Description<RecycleScrollerSnap>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void TurnTo(int index);
    void FitToModels();
    void SetButtonState();
    void CacheNearestCells();
    void FreePages(const std::function<bool(int dataIndex, const Page& page)>& isUnwanted);

    Weak<RecycleScroller> _recycleScroller;
    Weak<Button> _nextButton;
    Weak<Button> _prevButton;
    float _tweenTime = 0.3f;
    TweenType _tweenType = TweenType::linear;

    int _currentIndex = 0;
    bool _scrolling = false;
    OrderedMap<int, Weak<Page>> _cachedCells;
    std::vector<Ref<Object>> _models;
    Ref<IRecycleScrollerSnapCellPool> _pool;
};

}  // namespace Fernhollow
