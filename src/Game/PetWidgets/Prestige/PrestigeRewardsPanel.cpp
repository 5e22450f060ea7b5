/*
 * Keeps a row of ready rewards in step with the rewards manager and pads it with placeholders,
 * next to the star count and the timer. Events bring new stars and new rewards, while the frame
 * update refreshes the timer and notices rewards that have gone. UpdateItems adds views at the end
 * of the row, so a shorter list needs the row cleared first. The two view lists record what was
 * taken from the pools, and ClearAllItems gives it back.
 */
#include "Game/PetWidgets/Prestige/PrestigeRewardsPanel.h"

#include <fmt/format.h>

#include "Architecture/Events/EngineEventProvider.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityModel.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void PrestigeRewardsPanel::Construct(PrestigeManager& prestigeManager, PrestigeRewardsManager& prestigeRewardsManager,
                                     UIManager& uiWindow, EmptyItemView::Pool& emptyItemPool,
                                     PrestigeRewardItemView::Pool& prestigeItemPool,
                                     FXCollectBonusManager& fxCollectBonusManager) {
    _prestigeManager = prestigeManager;
    _prestigeRewardsManager = prestigeRewardsManager;
    _uiWindow = uiWindow;
    _emptyItemPool = emptyItemPool;
    _prestigeItemPool = prestigeItemPool;
    _fxCollectBonusManager = fxCollectBonusManager;
}

void PrestigeRewardsPanel::WhenStarted() {
    _prestigeManager->OnPrestigeChange.Add(this, &PrestigeRewardsPanel::UpdatePrestige);
    // The time that comes with the event is not needed, because UpdateItems reads the whole list
    // again.
    _prestigeRewardsManager->OnRewardGenerated.Add(this, [this](DateTime) { UpdateItems(); });
    EngineEventProvider::OnUpdate().Add(this, &PrestigeRewardsPanel::UpdateTimer);
    _questionMarkButton->OnClick.Add(this, &PrestigeRewardsPanel::ShowPrestigeRewardsInfoWindow);
    _infoButton->OnClick.Add(this, &PrestigeRewardsPanel::ShowPrestigeRewardsInfoWindow);
    _receiveAllRewardsButton->OnClick.Add(this, &PrestigeRewardsPanel::ReceiveAllRewards);
    // The events report later changes, so the state at the start is drawn here.
    UpdateAll();
}

void PrestigeRewardsPanel::UpdateAll() {
    UpdatePrestige();
    UpdateTimer();
    // UpdateItems goes by counts and would miss a list of the same length with other rewards, so
    // the row is rebuilt from nothing.
    ClearAllItems();
    UpdateItems();
}

void PrestigeRewardsPanel::UpdatePrestige() {
    const int next = _prestigeRewardsManager->GetLevelNextListRewards();
    const int stars = _prestigeManager->PrestigeStars();
    // With 5 stars and the next list at 8 this reads 5/8. A next level of 0 or below means there
    // is no goal, and the stars stand alone.
    _prestigePointsText->SetText(next <= 0 ? std::to_string(stars) : fmt::format("{0}/{1}", stars, next));
}

void PrestigeRewardsPanel::UpdateTimer() {
    // Nothing is raised when rewards are dropped from the list.
    if (CountOf(_prestigeItems) > _prestigeRewardsManager->RewardsCount()) {
        // Covers rewards that are dropped while the panel is open; while the counts agree, a frame
        // costs no rebuilding.
        ClearAllItems();
        UpdateItems();
    }

    const bool running = _prestigeRewardsManager->CanGenerateRewards();
    _timer->SetActive(running);
    if (_readyText) _readyText->SetActive(!running);
    // This runs on each update, so the time is written just while the timer and its parents are
    // active.
    if (_timer->ActiveInHierarchy()) _timerText->SetText(_prestigeRewardsManager->TimeLeft());
}

void PrestigeRewardsPanel::UpdateItems() {
    const auto models = _prestigeRewardsManager->GetAllReadyRewardsModels();
    // The counts do not tell which rewards went, so a shorter list clears the whole row.
    if (_prestigeItems.size() > models.size()) ClearAllItems();
    // Views and models match by index: with two views and four models, models 2 and 3 get new
    // views. This relies on new rewards joining at the end of the list.
    for (int i = CountOf(_prestigeItems); i < CountOf(models); ++i) {
        // A chance of 0 hides the percentage.
        PrestigeRewardItemView& view = _prestigeItemPool->Spawn(*_itemsContainer, models[i], 0);
        // Placeholders share this container, and the index keeps the rewards in front of them.
        view.GetObject().SetSiblingIndex(i);
        _prestigeItems.emplace_back(view);
    }
    UpdatePlaceholders();
    _receiveAllRewardsButton->SetInteractable(_prestigeRewardsManager->HasReadyRewards());
    _questionMarkButton->GetObject().SetActive(_prestigeRewardsManager->CanGenerateRewards());
}

void PrestigeRewardsPanel::UpdatePlaceholders() {
    // Rewards and placeholders together fill one place less than the maximum: with a maximum of 5
    // and one reward ready, 5 - 1 - 1 = 3 placeholders. Five ready rewards would give -1, which is
    // raised to 0.
    const int wanted = std::max(_prestigeRewardsManager->Settings->MaxRewardsCount - 1 - CountOf(_prestigeItems), 0);
    // At most one of the two loops has work to do, so placeholders that still fit are kept.
    while (CountOf(_emptyItems) > wanted) {
        _emptyItemPool->Despawn(*_emptyItems.front());
        _emptyItems.erase(_emptyItems.begin());
    }
    while (CountOf(_emptyItems) < wanted) _emptyItems.emplace_back(_emptyItemPool->Spawn(*_itemsContainer));
}

void PrestigeRewardsPanel::ClearAllItems() {
    _prestigeItemPool->DespawnAll(_prestigeItems);
    for (const auto& view : std::exchange(_emptyItems, {})) _emptyItemPool->Despawn(*view);
}

void PrestigeRewardsPanel::ReceiveAllRewards() {
    // The flights start before the rewards are received, while the views still hold their models
    // and places; UpdateAll then returns the views to the pool.
    for (const auto& view : _prestigeItems) {
        const auto [model, start] = view->ItemWithTransform();
        // One view stands for one item, hence the amount of 1.
        if (model) _fxCollectBonusManager->CreateRewardFX(*New<MergeItemQuestElement>(*model, 1), start);
    }
    _prestigeRewardsManager->ReceiveAllRewards();
    // Redraws at once, so the received items do not linger until the next update.
    UpdateAll();
}

void PrestigeRewardsPanel::ShowPrestigeRewardsInfoWindow() {
    // No model is passed, as the window reads the managers itself.
    _uiWindow->Show(PetsWindowType::PrestigeRewardsInfoWindow);
}

DESCRIBE(PrestigeRewardsPanel) {
    type.Field("_prestigePointsText", &PrestigeRewardsPanel::_prestigePointsText)
        .Field("_timerText", &PrestigeRewardsPanel::_timerText)
        .Field("_infoButton", &PrestigeRewardsPanel::_infoButton)
        .Field("_questionMarkButton", &PrestigeRewardsPanel::_questionMarkButton)
        .Field("_receiveAllRewardsButton", &PrestigeRewardsPanel::_receiveAllRewardsButton)
        .Field("_itemsContainer", &PrestigeRewardsPanel::_itemsContainer)
        .Field("_timer", &PrestigeRewardsPanel::_timer)
        .Field("_readyText", &PrestigeRewardsPanel::_readyText);
}

}  // namespace Fernhollow
