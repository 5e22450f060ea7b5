/*
 * Asks the tutorials manager on each check whether the chain named in the settings is completed,
 * and stores no result, so the answer can change between checks.
 */
#include "General/Tutorials/Conditions/TutorialCompleteCondition.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/TutorialsManager.h"

namespace Fernhollow {

bool TutorialCompleteCondition::Check() const {
    return _tutorials.IsChainCompleted(GetSettings<TutorialCompleteConditionSettings>()->TutorialChainID);
}

DESCRIBE(TutorialCompleteCondition) {}
DESCRIBE(TutorialCompleteConditionSettings) {
    type.Field("TutorialChainID", &TutorialCompleteConditionSettings::TutorialChainID);
}

}  // namespace Fernhollow
