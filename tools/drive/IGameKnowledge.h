#pragma once

#include <optional>

#include "tools/drive/Words.h"

namespace Fernhollow::Drive {

class Player;

/// What the player knows of the game itself, beyond objects and labels. Points are pixels from the bottom left.
class IGameKnowledge {
public:
    virtual ~IGameKnowledge() = default;

    /// Whether the boot has come to the first playable frame.
    virtual bool IsPlayable() = 0;

    /// Where a target such as "cell:3,4" is. None for a kind that it does not know; throws for one that is not there.
    virtual std::optional<Vec2> Locate(const std::string& kind, const std::string& value) = 0;
    /// Places that are worth touching although no widget is there, for the monkey.
    virtual std::vector<Vec2> PlacesOfInterest() = 0;

    /// Runs a command of its own, such as "state". False when the first word is none of them.
    virtual bool TryRun(Player& player, const Words& command) = 0;
};

}  // namespace Fernhollow::Drive
