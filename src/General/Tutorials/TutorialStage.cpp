/*
 * Creates the start and skip conditions where the settings have them; a missing one stays null,
 * which CanStart takes as yes and CanSkip as no.
 */
#include "General/Tutorials/TutorialStage.h"

#include "General/Tutorials/TutorialsSettings.h"

namespace Fernhollow {

TutorialStage::TutorialStage(const TutorialStageSettings& settings, ConditionBehaviour::Factory& conditionFactory) {
    if (settings.StartCondition) _startCondition = conditionFactory.Create(*settings.StartCondition);
    if (settings.SkipCondition) _skipCondition = conditionFactory.Create(*settings.SkipCondition);
}

}  // namespace Fernhollow
