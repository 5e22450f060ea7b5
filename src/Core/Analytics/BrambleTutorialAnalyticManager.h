/*
 * Subscribes to the tutorials manager in its constructor and from then on forwards what it hears.
 * Both step handlers go through `SendStage`, so a step's start and completion are reported in the
 * same shape.
 */
#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class TutorialsManager;

/// Reports how far players get in the tutorials.
class BrambleTutorialAnalyticManager final : public FeatureAnalyticManager {
public:
    explicit BrambleTutorialAnalyticManager(TutorialsManager& tutorialsManager);

private:
    void HandleChainStart(const std::string& chainID);
    void HandleStepStart(const std::string& chainID, int step) { SendStage(chainID, step, "start"); }
    void HandleStepComplete(const std::string& chainID, int step) { SendStage(chainID, step, "complete"); }
    void SendStage(const std::string& chainID, int step, const char* stage);
};

}  // namespace Fernhollow
