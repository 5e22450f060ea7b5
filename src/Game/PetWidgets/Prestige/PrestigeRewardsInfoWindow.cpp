/*
 * Fills two lists of pooled views when shown, one for the current stars and one for the next level
 * that has its own rewards, and gives them back on hiding. An item's chance is its share of its
 * list's full weight. The stars and the next level are read in Show, so a change made while the
 * window is open appears at the next showing.
 */
#include "Game/PetWidgets/Prestige/PrestigeRewardsInfoWindow.h"

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityModel.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"

namespace Fernhollow {

void PrestigeRewardsInfoWindow::Construct(PrestigeRewardItemView::Pool& itemsPool, PrestigeManager& prestigeManager,
                                          PrestigeRewardsManager& prestigeRewardsManager) {
    _itemsPool = itemsPool;
    _prestigeManager = prestigeManager;
    _prestigeRewardsManager = prestigeRewardsManager;
}

void PrestigeRewardsInfoWindow::Show() {
    UIWindow::Show();
    RefreshLevels();
    RefreshRewards();
}

void PrestigeRewardsInfoWindow::Hide(bool instant) {
    UIWindow::Hide(instant);
    ClearAllItems();
}

void PrestigeRewardsInfoWindow::RefreshLevels() {
    _currentRewardsLevelText->SetText(std::to_string(_prestigeManager->PrestigeStars()));
    // With no next level this writes -1, but RefreshRewards then hides the header around it.
    _nextRewardsLevelText->SetText(std::to_string(_prestigeRewardsManager->GetLevelNextListRewards()));
}

void PrestigeRewardsInfoWindow::RefreshRewards() {
    // Cleared first, so that showing twice without hiding does not double the items.
    ClearAllItems();
    CreateItems(_prestigeManager->PrestigeStars(), *_currentRewardsContainer, _currentLevelItemsRewards);

    const int next = _prestigeRewardsManager->GetLevelNextListRewards();
    // The manager answers -1 when no further list follows.
    const bool hasNext = next != -1;
    if (hasNext) CreateItems(next, *_nextRewardsContainer, _nextLevelItemsRewards);
    _nextRewardsContainer->SetActive(hasNext);
    _nextRewardsHeader->SetActive(hasNext);
}

void PrestigeRewardsInfoWindow::CreateItems(int stars, SceneObject& container, Views& views) {
    const PrestigeRewardsByLevel* list = _prestigeRewardsManager->Settings->GetRewardsListByLevel(stars);
    // A level without a list leaves its container empty.
    if (!list) return;
    const float total = WeightedUtils::FullWeight(list->Data);
    for (const PrestigeRewardItemModel& entry : list->Data) {
        // Weights of 1 and 3 give a total of 4 and chances of 0.25 and 0.75. As the view rounds
        // down, three equal weights read 33% each and do not add up to 100. An empty list never
        // reaches the division.
        views.emplace_back(_itemsPool->Spawn(container, entry.Item, entry.Weight() / total));
    }
}

void PrestigeRewardsInfoWindow::ClearAllItems() {
    _itemsPool->DespawnAll(_currentLevelItemsRewards);
    _itemsPool->DespawnAll(_nextLevelItemsRewards);
}

DESCRIBE(PrestigeRewardsInfoWindow) {
    type.Field("_currentRewardsContainer", &PrestigeRewardsInfoWindow::_currentRewardsContainer)
        .Field("_nextRewardsContainer", &PrestigeRewardsInfoWindow::_nextRewardsContainer)
        .Field("_currentRewardsLevelText", &PrestigeRewardsInfoWindow::_currentRewardsLevelText)
        .Field("_nextRewardsLevelText", &PrestigeRewardsInfoWindow::_nextRewardsLevelText)
        .Field("_nextRewardsHeader", &PrestigeRewardsInfoWindow::_nextRewardsHeader);
}

}  // namespace Fernhollow
