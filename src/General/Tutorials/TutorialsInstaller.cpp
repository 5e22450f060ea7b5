/*
 * Registers the tutorials with the container in two parts: the two managers, and the factories
 * that build chains and their parts.
 */
#include "General/Tutorials/TutorialsInstaller.h"

#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "General/Tutorials/TutorialsSettings.h"

namespace Fernhollow {

void InstallTutorials(DiContainer& container) {
    container.Bind<TutorialsManager>().AsSelf().AsInterfaces().Eager();
    container.Bind<TutorialUITargetsManager>().Eager();
}

// Creating a chain takes the step and condition factories, and each step takes those of activities
// and conditions.
void InstallTutorialFactories(DiContainer& container) {
    container.BindFactory<TutorialChain::Factory>();
    container.BindFactory<TutorialStep::Factory>();
    container.BindFactory<TutorialActivityBehaviour::Factory>();
    container.BindFactory<ConditionBehaviour::Factory>();
}

}  // namespace Fernhollow
