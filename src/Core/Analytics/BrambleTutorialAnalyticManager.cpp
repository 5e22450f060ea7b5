/*
 * Turns the tutorials' events into analytics events. Chain starts go out as an event of their own,
 * while step starts and completions share one event and are told apart by its stage.
 */
#include "Core/Analytics/BrambleTutorialAnalyticManager.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/TutorialsManager.h"

namespace Fernhollow {

BrambleTutorialAnalyticManager::BrambleTutorialAnalyticManager(TutorialsManager& tutorialsManager) {
    Listen(tutorialsManager.OnTutorialChainStart, &BrambleTutorialAnalyticManager::HandleChainStart);
    Listen(tutorialsManager.OnTutorialStepStart, &BrambleTutorialAnalyticManager::HandleStepStart);
    Listen(tutorialsManager.OnTutorialStepComplete, &BrambleTutorialAnalyticManager::HandleStepComplete);
}

void BrambleTutorialAnalyticManager::HandleChainStart(const std::string& chainID) {
    Send("TutorialChainStart", {{"TutorialChainID", chainID}});
}

void BrambleTutorialAnalyticManager::SendStage(const std::string& chainID, int step, const char* stage) {
    // Chain and step are joined into one parameter, so step 2 of a chain `intro` is sent as
    // `intro_2`.
    Send("generalTutorialStage", {{"tutorial", fmt::format("{0}_{1}", chainID, step)}, {"stage", stage}});
}

DESCRIBE(BrambleTutorialAnalyticManager) {}

}  // namespace Fernhollow
