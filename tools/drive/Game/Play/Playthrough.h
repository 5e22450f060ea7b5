#pragma once

#include "Engine/Object/Object.h"
#include "tools/drive/Game/Play/Hand.h"
#include "tools/drive/Game/Play/Pace.h"

namespace Fernhollow::Drive {

/// A sensible player, who buys nothing and spends no crystals. It takes the game up wherever it stands.
class Playthrough final : public virtual Object {
public:
    explicit Playthrough(Player& player);

    /// Ends on the board with the level's windows closed. Throws when it is stuck.
    const Pace& Reach(int level);
    /// Does the next sensible thing, which may be to wait.
    void Move();

private:
    [[noreturn]] void GiveUp(const std::string& reason) const;
    bool TryDismissWindow();
    /// Puts the game down until there is energy again, or a generator has had time to recharge.
    void Rest();
    void NoteProgress();
    double SecondsPlayed() const;

    Player& _player;
    Hand _hand;
    const int64_t _firstFrame;
    Pace _pace;
    Pace::Level _sofar;
    int _restsInARow = 0;
    int _movesSinceOrder = 0;
    int _ordersSinceLevel = 0;
};

}  // namespace Fernhollow::Drive
