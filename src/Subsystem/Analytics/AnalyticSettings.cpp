/*
 * Names the analytics settings' fields for reflection; enabled is described on the base entry, so
 * a provider's entry describes only its own.
 */
#include "Subsystem/Analytics/AnalyticSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(AnalyticProviderSettings) {
    type.Field("enabled", &AnalyticProviderSettings::enabled);
}

DESCRIBE(AnalyticSettings) {
    type.Field("analytics", &AnalyticSettings::analytics)
        .Field("TutorialCompleteEventToken", &AnalyticSettings::TutorialCompleteEventToken);
}

}  // namespace Fernhollow
