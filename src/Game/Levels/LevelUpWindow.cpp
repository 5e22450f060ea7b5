/*
 * Shows the reached level and its rewards, and has LevelRewardsManager pay what is owed by one of
 * two ways out. A click on the close button pays, sends the icons flying and closes the window
 * after a landing; a Hide without that click pays on the spot. The button's interactable state
 * tells the two apart, being on from Show until the click.
 */
#include "Game/Levels/LevelUpWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Levels/LevelRewards.h"
#include "Game/Levels/LevelRewardsManager.h"
#include "Game/Levels/RewardFlight.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void LevelUpWindow::Construct(IPlayerLevelProvider& playerLevelProvider, FXCollectBonusManager& fxCollectBonusManager,
                              LevelRewardsManager& levelRewards, FXMediator& fxMediator, AssetsManager& assetsManager) {
    _playerLevelProvider = playerLevelProvider;
    _fxCollectBonusManager = fxCollectBonusManager;
    _levelRewards = levelRewards;
    _fxMediator = fxMediator;
    _settings = assetsManager.RequireModuleSettings<LevelRewardsSettings>();
}

void LevelUpWindow::WhenWoken() {
    _closeButton->OnClick.Add(this, &LevelUpWindow::HandleCloseClick);
}

void LevelUpWindow::Show() {
    UIWindow::Show();
    const int level = _playerLevelProvider->Get();
    // Also marks the rewards as uncollected, which Hide checks; the last click left the button
    // off.
    _closeButton->SetInteractable(true);
    _levelText->SetText(std::to_string(level));
    _rewardHolder->GetObject().SetActive(true);
    _rewardHolder->SetModel(New<RewardHolderModel>(RewardsForReaching(level, *_settings)));
    _particles->Play();
}

void LevelUpWindow::Hide(bool instant) {
    // A change of screen closes it uncollected, and the rewards would wait for the next start.
    if (_closeButton->Interactable()) _levelRewards->PayOwed();
    UIWindow::Hide(instant);
}

void LevelUpWindow::InvokeHide() {
    // Ends a CloseAfter still waiting, which would otherwise call HandleClose on a window already
    // hidden.
    _closing.Stop();
    UIWindow::InvokeHide();
    _particles->Stop();
}

void LevelUpWindow::HandleCloseClick() {
    _closeButton->SetInteractable(false);
    _rewardHolder->GetObject().SetActive(false);
    // Paid before the flight, so hiding the window midway loses no rewards.
    _levelRewards->PayOwed();
    _closing = CloseAfter(FlyRewards());
}

Task<> LevelUpWindow::FlyRewards() {
    std::optional<Task<>> first;
    for (const auto& [reward, view] : _rewardHolder->RewardViews()) {
        // Each icon has its own source, held by its callback, but only the first one's task is
        // kept: with three rewards the window waits for the first in the list, not for the other
        // two.
        const TaskSource<> landing;
        if (!first) first = landing.GetTask();
        FlyReward(*_fxCollectBonusManager, *_fxMediator, *reward, view->GetObject(),
                  [landing] { landing.SetResult(); });
    }
    // Without reward views there is no landing to wait for.
    return first.value_or(Task<>());
}

Task<> LevelUpWindow::CloseAfter(Task<> flight) {
    co_await flight;
    // Another window may have opened on top meanwhile.
    co_await Until([this] { return _uiManager->activeWindow() == this; });
    HandleClose();
}

DESCRIBE(LevelUpWindow) {
    type.Field("_levelText", &LevelUpWindow::_levelText)
        .Field("_rewardHolder", &LevelUpWindow::_rewardHolder)
        .Field("_closeButton", &LevelUpWindow::_closeButton)
        .Field("_particles", &LevelUpWindow::_particles);
}

}  // namespace Fernhollow
