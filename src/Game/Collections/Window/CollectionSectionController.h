#pragma once

#include "Engine/Async/Task.h"
#include "Game/Collections/Window/CollectionView.h"
#include "RecycleScrollerUI/IRecycleScrollerDelegate.h"
#include "RecycleScrollerUI/RecycleScroller.h"

namespace Fernhollow {

class PoolsManager;

/// The rows of one section in a recycled list, which glides from one claim to the next until the player drags it.
class CollectionSectionController final : public Component, public IRecycleScrollerDelegate {
public:
    void Construct(PoolsManager& poolsManager);

    void Show(std::vector<CollectionData> collections, int snapDelay);
    void Hide();
    /// After so many milliseconds, moves on to the next row that has something to claim.
    void TrySnap(int snapDelay);

    int GetNumberOfCells(const RecycleScroller& scroller) override;
    float GetCellViewSize(const RecycleScroller& scroller, int dataIndex) override;
    IRecycleScrollerCellView& GetCellView(RecycleScroller& scroller, int dataIndex, int cellIndex) override;
    void CellViewWillRecycle(IRecycleScrollerCellView& cellView) override { FreeMessage(cellView); }

private:
    friend Description<CollectionSectionController>;

    /// On waking, not on starting, because the window fills the list in the frame in which it first opens.
    void WhenWoken() override;
    void FreeMessage(IRecycleScrollerCellView& cellView);
    void HandleScrollerDragged() { _needSnap = false; }
    Task<> Snap(int snapDelay);

    Weak<RecycleScroller> _scroller;
    Ref<CollectionView> _collectionViewTemplate;

    Weak<PoolsManager> _poolsContainer;
    Ref<IObjectsPool<CollectionView>> _collectionPool;
    std::vector<CollectionData> _collections;
    Task<> _pendingSnap;
    bool _needSnap = false;
    int _currentSnapIndex = 0;
};

}  // namespace Fernhollow
