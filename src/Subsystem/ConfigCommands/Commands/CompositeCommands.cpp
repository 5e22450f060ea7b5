/*
 * Runs commands that wrap other commands. Each one awaits what it wraps, so its own task ends only
 * after that has ended, and a failure inside passes out through it.
 */
#include "Subsystem/ConfigCommands/Commands/CompositeCommands.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Task<> CommandRandom::Execute(Ref<DiContainer> container) {
    const Ref<Command> action = RandomUtils::ChoiceRandom(actions);
    co_await action->Execute(container);
}

Task<> ConditionCommand::Execute(Ref<DiContainer> container) {
    // A missing condition counts as true. After a false one the task still succeeds.
    if (condition && !condition->Check()) co_return;
    co_await ExecuteInTurn(actions, container);
}

Task<> CommandWithCallback::Execute(Ref<DiContainer> container) {
    co_await _command->Execute(container);
    // Not reached when the command fails, so a call back means success.
    if (_callback) _callback();
}

DESCRIBE(CommandSequence) {
    type.Field("commands", &CommandSequence::commands);
}
DESCRIBE(CommandRandom) {
    type.Field("actions", &CommandRandom::actions);
}
DESCRIBE(ConditionCommand) {
    type.Field("condition", &ConditionCommand::condition).Field("actions", &ConditionCommand::actions);
}

}  // namespace Fernhollow
