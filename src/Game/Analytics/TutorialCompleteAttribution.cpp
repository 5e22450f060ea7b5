/*
 * Tells the attribution service that the tutorial is over, and leaves a console line.
 */
#include "Game/Analytics/TutorialCompleteAttribution.h"

#include "Engine/Object/Console.h"
#include "Engine/Services/IAttribution.h"
#include "Engine/Services/Services.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Analytics/AnalyticSettings.h"

namespace Fernhollow {

void TutorialCompleteAttribution::Send() {
    const AnalyticSettings* settings = AnalyticManager::Settings();
    // The pointer is tested before the token is read. Missing settings and an empty token both
    // lead to `DefaultToken`.
    const bool isNamed = settings && !settings->TutorialCompleteEventToken.empty();
    Console::Message("Sent Tutorial Complete event to Adjust");
    Services::Get<IAttribution>().Track({.token = isNamed ? settings->TutorialCompleteEventToken : DefaultToken});
}

}  // namespace Fernhollow
