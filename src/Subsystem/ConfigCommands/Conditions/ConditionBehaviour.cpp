/*
 * Turns settings into a condition: the settings name the class, the container instantiates it, and
 * the settings are then handed over.
 */
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

ConditionBehaviour::Factory::Factory(DiContainer& container) : _container(container) {}

Ref<ConditionBehaviour> ConditionBehaviour::Factory::Create(const ConditionSettings& settings) {
    const Ref<ConditionBehaviour> condition =
        Cast<ConditionBehaviour>(_container->Instantiate(settings.BehaviourType()));
    // This has to precede any check that reads GetSettings, which is null until then.
    condition->Init(settings);
    return condition;
}

DESCRIBE(ConditionSettings) {}
DESCRIBE(ConditionBehaviour) {}

}  // namespace Fernhollow
