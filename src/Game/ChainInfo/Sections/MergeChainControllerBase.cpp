/*
 * Fills one section of the window with pooled cells for a single item. SetData is the way in: it
 * returns the old cells, resolves the item to a board instance and a model, then runs SetupData
 * and the two content steps, whose virtual hooks let a derived section change the lists or the
 * cells. Both lists go through Fill, which records its cells in _cells, so one Cleanup returns
 * them all. Clicks on the cells come back here and open windows through the UI manager.
 */
#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

#include <algorithm>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/ChainInfo/GridAlignHelper.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Game/Shop/ShopWindow.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

void MergeChainControllerBase::Construct(MergeChainCellView::Pool& pool, MergeDiscoveryManager& discoveryManager,
                                         UIManager& uiManager, MergeItemsShopManager& shopManager) {
    _pool = pool;
    _discoveryManager = discoveryManager;
    _uiManager = uiManager;
    _shopManager = shopManager;
}

void MergeChainControllerBase::Cleanup() {
    // The member list is emptied before the loop starts, so a repeated call finds nothing and no
    // cell goes back to the pool twice.
    for (const auto& cell : std::exchange(_cells, {})) {
        if (cell && _pool) _pool->Despawn(*cell);
    }
}

void MergeChainControllerBase::SetData(IModel* model) {
    Cleanup();
    // A board item sets both references, while a bare model leaves _mergeItem null, which derived
    // sections can test. Anything else leaves both null and the section hidden.
    _mergeItem = Cast<EntityInstance>(model);
    _mergeItemModel = _mergeItem ? _mergeItem->model.Get() : Cast<EntityModel>(model);
    // The content is switched on before the hooks below run, so that a derived section can still
    // switch it off from inside them.
    _content->SetActive(CheckData());
    if (!CheckData()) return;

    // Read before the hooks because the default main list takes the chain from it. It may be null,
    // and then that list is empty.
    _mergeItemBaseSettings = _mergeItemModel->GetSettings<MergeItemBaseSettings>();
    SetupData();
    SetupMainContent(GetMainContentItems());
    SetupSecondContent(GetSecondContentItems());
}

MergeChainControllerBase::Models MergeChainControllerBase::GetMainContentItems() const {
    return _mergeItemBaseSettings ? _mergeItemBaseSettings->chain->items : Models();
}

void MergeChainControllerBase::SetupMainContent(const Models& items) {
    Fill(_mainContainer, _mainGrid, items, &MergeChainControllerBase::CreateMainCellData);
}

void MergeChainControllerBase::SetupSecondContent(const Models& items) {
    Fill(_secondContainer, _secondGrid, items, &MergeChainControllerBase::CreateSecondContentCellData);
}

void MergeChainControllerBase::Fill(SceneObject* container, GridLayout* grid, const Models& items, CellMaker makeCell) {
    // With no container nothing is spawned. Where there is one, its grid and the align helper are
    // needed too, even for an empty list.
    if (!container) return;
    container->SetActive(!items.empty());
    const int count = CountOf(items);
    for (int i = 0; i < count; ++i)
        _cells.emplace_back(_pool->Spawn(*container, (this->*makeCell)(*items[i], i, count)));
    _gridAlignHelper->Apply(*grid, count);
}

MergeChainControllerBase::CellData MergeChainControllerBase::CreateMainCellData(EntityModel& item, int index,
                                                                                int count) {
    // The arrow leads to the next cell in the same row, so the last item and the end of each row
    // go without. With six items and a constraint of 4, indices 0, 1, 2 and 4 get one, while 3
    // ends its row and 5 ends the list. The constraint is a divisor and must not be zero.
    return {.Entity = item,
            .NeedArrow = index < count - 1 && (index + 1) % _mainGrid->ConstraintCount() != 0,
            .NeedBorder = item.ID == _mergeItemModel->ID,
            .NeedBg = true,
            .Discovered = _discoveryManager->GetStatus(item),
            .Price = _shopManager->GetItemPrice(item.ID),
            .OnBuyClick = [this](EntityModel&) { HandleBuyClick(); },
            .TotalItems = count};
}

MergeChainControllerBase::CellData MergeChainControllerBase::CreateSecondContentCellData(EntityModel& item, int, int) {
    return {.Entity = item,
            .Discovered = _discoveryManager->GetStatus(item),
            .OnInfoClick = [this](EntityModel& model) { HandleInfoClick(model); }};
}

MergeChainControllerBase::Models MergeChainControllerBase::OrderByChain(const WeightedModels& spawns) {
    Models models;
    for (const auto& spawn : spawns) {
        if (!Contains(models, spawn.model)) models.push_back(spawn.model);
    }
    // Being stable, the sort keeps the spawn order within a chain. Weights play no part in it, and
    // every model needs base settings with a chain.
    std::ranges::stable_sort(
        models, {}, [](const Ref<EntityModel>& model) { return MergeItemBaseSettings::Of(*model).chain->AssetName; });
    return models;
}

void MergeChainControllerBase::HandleInfoClick(EntityModel& model) {
    const MultiEnum& window = MergeWindowType::MERGE_CHAIN_WINDOW;
    if (!IsOnTop(window)) return _uiManager->Show(window, &model);
    // A window cannot be shown while it is on its way out, but the queue waits for that to end.
    _uiManager->AddInQueue(window, &model);
    _uiManager->Hide(window);
}

void MergeChainControllerBase::HandleBuyClick() {
    // Only a chain window on top is closed before the shop opens; any other window stays.
    if (IsOnTop(MergeWindowType::MERGE_CHAIN_WINDOW) || IsOnTop(MergeWindowType::MERGE_CHAIN_SHOP_WINDOW)) {
        _uiManager->Hide(_uiManager->activeWindow()->type);
    }
    _uiManager->Show(PetsWindowType::ShopWindow, New<ShopWindow::Args>(ShopWindow::ShopSectionType::MergeItems).Get());
}

bool MergeChainControllerBase::IsOnTop(const MultiEnum& windowType) const {
    return _uiManager->activeWindow() && _uiManager->activeWindow()->type == windowType;
}

DESCRIBE(MergeChainControllerBase) {
    using Self = MergeChainControllerBase;
    type.Field("_content", &Self::_content)
        .Field("_mainGrid", &Self::_mainGrid)
        .Field("_mainContainer", &Self::_mainContainer)
        .Field("_secondGrid", &Self::_secondGrid)
        .Field("_secondContainer", &Self::_secondContainer)
        .Field("_gridAlignHelper", &Self::_gridAlignHelper);
}

}  // namespace Fernhollow
