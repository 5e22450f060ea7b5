#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class IGameStateController;
class PrestigeRewardsManager;

/// Shows while prestige rewards wait to be received, in a game that has them.
class ReceivePrestigeButtonBadge : public BaseNotificationBadge {
public:
    void Construct(PrestigeRewardsManager* rewards);

    std::string Value() const override;

protected:
    void Subscribe() override;
    void UnSubscribe() override;

private:
    Weak<PrestigeRewardsManager> _rewards;
};

/// The same on the way to the shop, until the player is there.
class ShopViewButtonBadge final : public ReceivePrestigeButtonBadge {
public:
    void Construct(IGameStateController& game);

    std::string Value() const override;

private:
    void WhenStarted() override { UpdateValue(); }
    void Subscribe() override;
    void UnSubscribe() override;

    Weak<IGameStateController> _game;
};

}  // namespace Fernhollow
