/*
 * Answers the analytics request for general parameters with the game's version and three balances.
 * The version is read once, at construction, while the balances are read again for each answer, so
 * a report carries the amounts held at the moment it is made.
 */
#include "Core/Analytics/GeneralAnalyticParamsManager.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "General/GameResources/GameResourcesManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"

namespace Fernhollow {

GeneralAnalyticParamsManager::GeneralAnalyticParamsManager(GameResourcesManager& gameResourcesManager)
    : _gameResourcesManager(gameResourcesManager), _version(Application::Version()) {
    Listen(AnalyticManager::GetGeneralParams(), &GeneralAnalyticParamsManager::Answer);
}

AnalyticParams GeneralAnalyticParamsManager::GetGeneralParams() const {
    const auto balance = [&](GameResourceType type) {
        // Amounts go out as text, since they share one parameter list with the version string.
        return std::to_string(_gameResourcesManager.AmountOrZero(type));
    };
    return {{"Version", _version},
            {"Soft", balance(GameResourceType::Coins)},
            {"Hard", balance(GameResourceType::Crystals)},
            {"Energy", balance(GameResourceType::Energy)}};
}

DESCRIBE(GeneralAnalyticParamsManager) {}

}  // namespace Fernhollow
