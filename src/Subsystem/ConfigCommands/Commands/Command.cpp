/*
 * Lets commands that hold others run them in order, or walk them with the parent visited first.
 */
#include "Subsystem/ConfigCommands/Commands/Command.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Task<> Command::ExecuteInTurn(Commands commands, Ref<DiContainer> container) {
    // Each command is awaited before the next starts, so a failure leaves the rest unrun.
    for (const auto& command : commands) co_await command->Execute(container);
}

void Command::IterateWith(const Commands& children, const Visitor& handler) {
    handler(*this);
    for (const auto& child : children) child->IterateInDepth(handler);
}

DESCRIBE(Command) {}

}  // namespace Fernhollow
