/*
 * Declares the list that shows a slot's items in pooled cells. `Show` rebuilds it, while
 * `UpdateContent` redraws the cells it has.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Customizations/Selection/ItemSlotView.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

class PoolsManager;

/// The sliding list of a slot's items.
class SlotSelectionView final : public Component {
public:
    void Construct(PoolsManager& poolsManager);

    void Show(const SlotSelectionModel& model);
    void Hide(bool immediately);
    // Frees the cells but doesn't hide the list.
    void Clear();
    void UpdateContent();

private:
    friend Description<SlotSelectionView>;

    Routine ScrollToTop();

    /// Either may be left out.
    Weak<TweenAnimator> _showAnimation;
    Weak<TweenAnimator> _hideAnimation;
    Weak<ScrollView> _scrollRect;
    Weak<SceneObject> _content;
    // The pool is made for this cell. It has to be an `ItemSlotView`, as `Show` converts the
    // placed cells to that type.
    Ref<IPoolableView> _cellTemplate;

    Ref<IObjectsPool<IPoolableView>> _pool;
    // The cells taken from the pool, to be given back through `Clear`.
    std::vector<Weak<ItemSlotView>> _views;
    bool _showing = false;
};

}  // namespace Fernhollow
