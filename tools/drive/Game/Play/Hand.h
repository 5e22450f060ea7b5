#pragma once

#include <string>

#include "Engine/System/Maths/Math.h"

namespace Fernhollow {
class BoardCell;
namespace Engine {
class SceneObject;
}
}  // namespace Fernhollow

namespace Fernhollow::Drive {

class Player;

/// Gestures at the speed of a practised person, who needs a moment to find the next thing to touch.
class Hand {
public:
    explicit Hand(Player& player) : _player(player) {}

    void Tap(const BoardCell& cell);
    void Drag(const BoardCell& from, const BoardCell& to);
    void Drag(const BoardCell& from, const std::string& toObject);
    /// Taps a button, named by the end of its path. False, with no time spent, when none can be used now.
    bool TryPress(const std::string& name);
    bool TryPress(SceneObject& button);
    /// Selects the cell's item, or when it is selected presses this button of its panel.
    bool TryPanelButton(const BoardCell& cell, const std::string& button);

    /// For the report of a player who is stuck.
    const std::string& LastGesture() const { return _lastGesture; }

private:
    Vec2 PointOf(const BoardCell& cell) const;

    Player& _player;
    std::string _lastGesture = "nothing";
};

}  // namespace Fernhollow::Drive
