#pragma once

#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout/GridLayout.h"
#include "Game/Collections/Window/CollectionCellView.h"
#include "RecycleScrollerUI/PoolableRecycleScrollerCellView.h"

namespace Fernhollow {

/// What one row of the album shows.
struct CollectionData {
    std::string Name;
    std::vector<Ref<CollectionItemData>> Items;
    Weak<CollectionCellView::Pool> Pool;
};

/// A row of the album: a title over a grid of cells, with arrows between neighbours.
class CollectionView final : public PoolableRecycleScrollerCellView<CollectionView> {
public:
    void Init(const CollectionData& data);
    void OnFree() override;
    float ContentHeight(int itemsCount) const;

private:
    friend Description<CollectionView>;

    /// The room that the title and the margins take.
    float _contentHeightOffset = 0;
    Weak<Label> _name;
    Weak<GridLayout> _grid;
    Weak<SceneObject> _container;

    Weak<CollectionCellView::Pool> _cellPool;
    std::vector<Weak<CollectionCellView>> _views;
};

}  // namespace Fernhollow
