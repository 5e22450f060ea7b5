/*
 * Two button badges that show "!" while prestige rewards are ready. ShopViewButtonBadge builds on
 * ReceivePrestigeButtonBadge: it reuses the base's value and events, and adds the game state to
 * fall silent in the shop. The rewards manager may be null, and the badge then stays blank; the
 * game state controller is required.
 */
#include "Game/PetUnlocks/Badges/PrestigeBadges.h"

#include "Engine/Reflection/Describe.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

void ReceivePrestigeButtonBadge::Construct(PrestigeRewardsManager* rewards) {
    _rewards = rewards;
}

std::string ReceivePrestigeButtonBadge::Value() const {
    return _rewards && _rewards->HasReadyRewards() ? "!" : "";
}

void ReceivePrestigeButtonBadge::Subscribe() {
    if (!_rewards) return;
    const auto update = [this](const auto&) { UpdateValue(); };
    _rewards->OnRewardGenerated.Add(this, update);
    _rewards->OnAllRewardReceived.Add(this, update);
}

void ReceivePrestigeButtonBadge::UnSubscribe() {
    if (!_rewards) return;
    _rewards->OnRewardGenerated.RemoveAll(this);
    _rewards->OnAllRewardReceived.RemoveAll(this);
}

// This hides the base Construct rather than overriding it, and the rewards arrive only through the
// base one, so both must be called.
void ShopViewButtonBadge::Construct(IGameStateController& game) {
    _game = game;
}

std::string ShopViewButtonBadge::Value() const {
    return _game->CheckGameplayType(GameplayTypeExtended::SHOP) ? "" : ReceivePrestigeButtonBadge::Value();
}

void ShopViewButtonBadge::Subscribe() {
    ReceivePrestigeButtonBadge::Subscribe();
    _game->OnGameplayChanged.Add(this, [this] { UpdateValue(); });
}

void ShopViewButtonBadge::UnSubscribe() {
    ReceivePrestigeButtonBadge::UnSubscribe();
    if (_game) _game->OnGameplayChanged.RemoveAll(this);
}

DESCRIBE(ReceivePrestigeButtonBadge) {}

DESCRIBE(ShopViewButtonBadge) {}

}  // namespace Fernhollow
