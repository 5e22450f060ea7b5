#include "Game/Levels/LevelUpWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Levels/LevelRewards.h"
#include "Game/Levels/RewardFlight.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void LevelUpWindow::Construct(IPlayerLevelProvider& playerLevelProvider, FXCollectBonusManager& fxCollectBonusManager,
                              RewardsManager& rewardsManager, FXMediator& fxMediator, AssetsManager& assetsManager) {
    _playerLevelProvider = playerLevelProvider;
    _fxCollectBonusManager = fxCollectBonusManager;
    _rewardsManager = rewardsManager;
    _fxMediator = fxMediator;
    _settings = assetsManager.RequireModuleSettings<LevelRewardsSettings>();
    _rewardedLevel = playerLevelProvider.Get();
}

void LevelUpWindow::WhenWoken() {
    _closeButton->OnClick.Add(this, &LevelUpWindow::HandleCloseClick);
}

void LevelUpWindow::Show() {
    UIWindow::Show();
    const int level = _playerLevelProvider->Get();
    _closeButton->SetInteractable(true);
    _levelText->SetText(std::to_string(level));
    _rewardHolder->GetObject().SetActive(true);
    _rewardHolder->SetModel(New<RewardHolderModel>(RewardsForReaching(level, *_settings)));
    _particles->Play();
}

void LevelUpWindow::Hide(bool instant) {
    // A change of screen closes it uncollected, and what is owed would be forgotten at the next start.
    if (_closeButton->Interactable()) GrantRewards();
    UIWindow::Hide(instant);
}

void LevelUpWindow::InvokeHide() {
    _closing.Stop();
    UIWindow::InvokeHide();
    _particles->Stop();
}

void LevelUpWindow::HandleCloseClick() {
    _closeButton->SetInteractable(false);
    _rewardHolder->GetObject().SetActive(false);
    GrantRewards();
    _closing = CloseAfter(FlyRewards());
}

void LevelUpWindow::GrantRewards() {
    // Experience among the rewards may bring a further level, which has a window of its own.
    const int level = _playerLevelProvider->Get();
    while (_rewardedLevel < level) {
        _rewardsManager->GiveRewards(RewardsForReaching(++_rewardedLevel, *_settings), "LevelUP");
    }
}

Task<> LevelUpWindow::FlyRewards() {
    std::optional<Task<>> first;
    for (const auto& [reward, view] : _rewardHolder->RewardViews()) {
        const TaskSource<> landing;
        if (!first) first = landing.GetTask();
        FlyReward(*_fxCollectBonusManager, *_fxMediator, *reward, view->GetObject(),
                  [landing] { landing.SetResult(); });
    }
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
