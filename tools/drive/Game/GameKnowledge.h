#pragma once

#include "tools/drive/IGameKnowledge.h"

namespace Fernhollow::Drive {

/// What the scripted player knows of Fernhollow: when it has started, where its cells are, and the command `state`.
class GameKnowledge final : public IGameKnowledge {
public:
    bool IsPlayable() override;
    std::optional<Vec2> Locate(const std::string& kind, const std::string& value) override;
    std::vector<Vec2> PlacesOfInterest() override;
    bool TryRun(Player& player, const Words& command) override;
};

}  // namespace Fernhollow::Drive
