#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Drive {

class Player;

/// Does anything at all to the game, to find what nobody thought of trying. The run's seed decides what. It leaves
/// the game focused, running and online.
class Monkey {
public:
    explicit Monkey(Player& player) : _player(player) {}

    void Act(int count);

private:
    void ActOnce();
    /// Mostly somewhere that reacts.
    Vec2 PickPoint();
    void JumpClock();
    void LeaveAndReturn();

    Player& _player;
};

}  // namespace Fernhollow::Drive
