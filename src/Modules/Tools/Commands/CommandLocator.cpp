/*
 * Routes a command to one handler by its runtime type. The constructor fills three tables, one for
 * each kind of handler. Execute and ExecuteForResult look the type up through FindHandler, which
 * logs a miss and leaves the caller to give its own empty outcome.
 */
#include "Modules/Tools/Commands/CommandLocator.h"

#include <fmt/format.h>

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

// Matches the exact runtime type only, so a handler registered for a base class is not found for a
// derived command.
template <class Handler>
Handler* FindHandler(const OrderedMap<const Type*, Weak<Handler>>& handlers, const Object& command) {
    Handler* handler = handlers.ValueOr(&command.GetType());
    if (!handler) Console::Error(fmt::format("CommandHandler for {0} not found", command.GetType().FullName()));
    return handler;
}

}  // namespace

CommandLocator::CommandLocator(std::vector<ICommandHandler*> handlers, std::vector<IAsyncCommandHandler*> asyncHandlers,
                               std::vector<ICommandHandlerWithResult*> handlersWithResults) {
    for (auto* handler : handlers) _commandHandlers[&handler->CommandType()] = handler;
    for (auto* handler : asyncHandlers) _asyncCommandHandlers[&handler->CommandType()] = handler;
    for (auto* handler : handlersWithResults) _commandHandlersWithResults[&handler->CommandType()] = handler;
}

void CommandLocator::Execute(ICommand<>& command) {
    if (auto* handler = FindHandler(_commandHandlers, command)) handler->Execute(command);
}

Task<bool> CommandLocator::Execute(IAsyncCommand& command) {
    // The coroutine may outlive the caller's own reference, so this one keeps the command alive
    // while the handler's task is awaited.
    const Ref<IAsyncCommand> kept = command;
    auto* handler = FindHandler(_asyncCommandHandlers, command);
    if (!handler) co_return false;
    co_return co_await handler->Execute(*kept);
}

Value CommandLocator::ExecuteForResult(Object& command) {
    auto* handler = FindHandler(_commandHandlersWithResults, command);
    return handler ? handler->Execute(command) : Value();
}

DESCRIBE(CommandLocator) {}

}  // namespace Fernhollow
