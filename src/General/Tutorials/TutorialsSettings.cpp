/*
 * Registers the tutorial settings classes with reflection, giving each listed field its string
 * name. The two conditions are described once, on the shared base, so the step and chain
 * descriptions name only what each of them adds.
 */
#include "General/Tutorials/TutorialsSettings.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

DESCRIBE(TutorialStageSettings) {
    type.Field("StartCondition", &TutorialStageSettings::StartCondition)
        .Field("SkipCondition", &TutorialStageSettings::SkipCondition);
}
DESCRIBE(TutorialStepSettings) {
    type.Field("Activities", &TutorialStepSettings::Activities);
}
DESCRIBE(TutorialChainSettings) {
    type.Field("StartTriggers", &TutorialChainSettings::StartTriggers).Field("Steps", &TutorialChainSettings::Steps);
}
DESCRIBE(TutorialsSettings, "Fernhollow.General.Tutorials.TutorialsSettings") {
    type.Field("Chains", &TutorialsSettings::Chains);
}

}  // namespace Fernhollow
