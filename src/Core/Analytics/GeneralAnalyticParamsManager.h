#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class GameResourcesManager;

/// While it exists, every report carries the game's version and the player's balances.
class GeneralAnalyticParamsManager final : public FeatureAnalyticManager {
public:
    explicit GeneralAnalyticParamsManager(GameResourcesManager& gameResourcesManager);

    AnalyticParams GetGeneralParams() const;

private:
    void Answer(std::optional<AnalyticParams>& params) { params = GetGeneralParams(); }

    GameResourcesManager& _gameResourcesManager;
    const std::string _version;
};

}  // namespace Fernhollow
