/*
 * Sets the flag through the manager that the container resolves when the command runs.
 */
#include "Subsystem/ConfigCommands/Commands/CommandSetGlobalFlag.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/ConfigCommands/Flags/GlobalFlagsManager.h"

namespace Fernhollow {

Task<> CommandSetGlobalFlag::Execute(Ref<DiContainer> container) {
    container->Resolve<GlobalFlagsManager>().Set(flag, value);
    // This makes the method a coroutine, so an exception above lands in the task.
    co_return;
}

DESCRIBE(CommandSetGlobalFlag) {
    type.Field("flag", &CommandSetGlobalFlag::flag).Field("value", &CommandSetGlobalFlag::value);
}

}  // namespace Fernhollow
