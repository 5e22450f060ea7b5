/*
 * Runs the album window: it picks a section, builds the data for its rows and handles reward
 * claims. Opening the window and clicking a tab both end in SelectTab, which marks the tabs and
 * hands fresh rows to the section controller. A click on a claimable cell comes back through the
 * callback that RowOf puts into the cell's data; the manager records the claim, then the tabs and
 * the list catch up. Show locks the top HUD and InvokeHide frees it, so the two must stay paired.
 */
#include "Game/Collections/Window/CollectionsWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Collections/CollectionsSettings.h"
#include "Game/Collections/Window/CollectionSectionController.h"
#include "Game/Collections/Window/CollectionTab.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {

namespace {

/// In milliseconds. On opening, the list waits for the window to arrive.
constexpr int SnapDelayOnOpening = 400;
constexpr int SnapDelay = 100;

}  // namespace

void CollectionsWindow::Construct(CollectionsManager& collectionsManager, IQuestIconHolder& questIconHolder,
                                  CollectionCellView::Pool& cellViewPool, FXCollectBonusManager& collectBonusManager,
                                  HUDManager& hudManager) {
    _collectionsManager = collectionsManager;
    _questIconHolder = questIconHolder;
    _cellViewPool = cellViewPool;
    _collectBonusManager = collectBonusManager;
    _hudManager = hudManager;
}

void CollectionsWindow::Show() {
    UIWindow::Show();
    _hudManager->LockInteractiveBy(*this, HUDType::Top);
    // The tabs know their unclaimed items only while enabled, so they are asked after the base
    // class has shown the window.
    const auto waiting = std::ranges::find_if(_tabs, [](const auto& tab) { return tab->HasNotRewarded(); });
    // With no claim waiting the first tab opens; at() throws if the window has no tabs.
    SelectTab((waiting != _tabs.end() ? *waiting : _tabs.at(0))->CollectionSectionID.ID, SnapDelayOnOpening);
}

void CollectionsWindow::InvokeHide() {
    // First, because whoever hears of the hiding may open the window again.
    Cleanup();
    _hudManager->FreeInteractiveBy(*this);
    UIWindow::InvokeHide();
}

void CollectionsWindow::Cleanup() {
    _sectionController->Hide();
}

void CollectionsWindow::WhenStarted() {
    UIWindow::WhenStarted();
    for (const auto& tab : _tabs) tab->OnSelectTab.Add(this, &CollectionsWindow::HandleTabSelected);
}

void CollectionsWindow::SelectTab(const std::string& id, int snapDelay) {
    // This comes before the lookup, so an ID without settings still changes the tabs but leaves
    // the header and rows as they are.
    for (const auto& tab : _tabs) tab->SetSelected(id);
    const CollectionSectionSettings* section = _collectionsManager->GetSettings(id);
    if (!section) return;

    _header->SetText(Localizer::Localize(section->Name.Key));
    std::vector<CollectionData> rows;
    rows.reserve(section->Collections.size());
    for (const auto& collection : section->Collections) rows.push_back(RowOf(*collection));
    _sectionController->Show(std::move(rows), snapDelay);
}

void CollectionsWindow::HandleTabSelected(const std::string& id) {
    SelectTab(id, SnapDelay);
}

CollectionData CollectionsWindow::RowOf(const ICollectionSettings& collection) {
    CollectionData row{.Name = collection.Name(), .Pool = _cellViewPool};
    for (const auto& item : collection.Items()) {
        CollectionItemData& cell = *row.Items.emplace_back(New<CollectionItemData>());
        cell.ID = item.ID;
        cell.Icon = item.Icon;
        // Read once, when the row is built; after that the status changes only through the cell's
        // own claim.
        cell.Status = _collectionsManager->GetItemStatus(item.ID);
        cell.RewardIcon = _questIconHolder->GetIconByQuestElement(&_collectionsManager->ItemReward());
        cell.OnClimeRewardClick = std::bind_front(&CollectionsWindow::HandleItemRewardClimed, this);
    }
    return row;
}

CollectionsManager::ItemStatus CollectionsWindow::HandleItemRewardClimed(const std::string& id, SceneObject& cell) {
    // A claim that the manager refuses gives no effect and touches neither the tabs nor the list.
    if (_collectionsManager->SetItemRewarded(id)) {
        // The quest exists just to carry the reward into the effect, which is given the clicked
        // cell.
        const auto claim = New<Quest>();
        claim->rewards = {_collectionsManager->ItemReward()};
        _collectBonusManager->CreateFX(claim, &cell);
        for (const auto& tab : _tabs) tab->SetRewarded(id);
        _sectionController->TrySnap(SnapDelay);
    }
    // Asked again instead of assumed, so the cell shows the manager's status even after a refused
    // claim.
    return _collectionsManager->GetItemStatus(id);
}

DESCRIBE(CollectionsWindow) {
    type.Field("_header", &CollectionsWindow::_header)
        .Field("_sectionController", &CollectionsWindow::_sectionController)
        .Field("_tabs", &CollectionsWindow::_tabs);
}

}  // namespace Fernhollow
