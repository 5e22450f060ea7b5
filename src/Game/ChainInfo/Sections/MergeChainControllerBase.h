#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Core/Merge/Sources/SpawnLists.h"
#include "Game/ChainInfo/MergeChainCellView.h"

namespace Fernhollow::Engine {
class GridLayout;
}

namespace Fernhollow {

class EntityInstance;
class GridAlignHelper;
class MergeItemBaseSettings;
class MergeItemsShopManager;
class UIManager;

/// One section of the chain window. It has two lists of pooled cells: by default the item's chain, and whatever the
/// kind of section adds. A template may leave out a list that stays empty.
class MergeChainControllerBase : public Component {
public:
    void Construct(MergeChainCellView::Pool& pool, MergeDiscoveryManager& discoveryManager, UIManager& uiManager,
                   MergeItemsShopManager& shopManager);

    /// Takes a board item or an item model; anything else hides the section.
    void SetData(IModel* model);

protected:
    using Models = std::vector<Ref<EntityModel>>;
    using CellData = MergeChainCellView::MergeChainCellViewData;

    virtual void Cleanup();
    virtual bool CheckData() const { return _mergeItemModel != nullptr; }
    virtual void SetupData() {}
    virtual Models GetMainContentItems() const;
    virtual Models GetSecondContentItems() const = 0;
    virtual void SetupMainContent(const Models& items);
    virtual void SetupSecondContent(const Models& items);
    virtual CellData CreateMainCellData(EntityModel& item, int index, int count);
    virtual CellData CreateSecondContentCellData(EntityModel& item, int index, int count);

    /// Each model once, with those of one chain together.
    static Models OrderByChain(const WeightedModels& spawns);

    Weak<SceneObject> _content;
    Ref<EntityInstance> _mergeItem;
    Ref<EntityModel> _mergeItemModel;
    Ref<MergeItemBaseSettings> _mergeItemBaseSettings;

private:
    friend Description<MergeChainControllerBase>;
    using CellMaker = CellData (MergeChainControllerBase::*)(EntityModel&, int, int);

    void WhenDisabled() override { Cleanup(); }
    void Fill(SceneObject* container, GridLayout* grid, const Models& items, CellMaker makeCell);
    void HandleInfoClick(EntityModel& model);
    void HandleBuyClick();
    bool IsOnTop(const MultiEnum& windowType) const;

    Weak<MergeChainCellView::Pool> _pool;
    Weak<MergeDiscoveryManager> _discoveryManager;
    Weak<UIManager> _uiManager;
    Weak<MergeItemsShopManager> _shopManager;

    Weak<GridLayout> _mainGrid;
    Weak<SceneObject> _mainContainer;
    Weak<GridLayout> _secondGrid;
    Weak<SceneObject> _secondContainer;
    Weak<GridAlignHelper> _gridAlignHelper;
    std::vector<Weak<MergeChainCellView>> _cells;
};

}  // namespace Fernhollow
