/*
 * Declares the locator, with one table for each kind of handler; commands with results come
 * through the base's typed template to the private ExecuteForResult.
 */
#pragma once

#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Modules/Tools/Commands/ICommandHandler.h"
#include "Modules/Tools/Commands/ICommandLocator.h"

namespace Fernhollow {

/// Finds handlers among those of its container. Of two for one command, the later counts.
class CommandLocator final : public ICommandLocator {
public:
    CommandLocator(std::vector<ICommandHandler*> handlers, std::vector<IAsyncCommandHandler*> asyncHandlers,
                   std::vector<ICommandHandlerWithResult*> handlersWithResults);

    using ICommandLocator::Execute;
    // Without the using-declaration above, these overrides would hide the base's template for
    // commands with results.
    void Execute(ICommand<>& command) override;
    Task<bool> Execute(IAsyncCommand& command) override;

private:
    // Keyed by the address of the type object; the weak entries leave the handlers' lifetime to
    // their owner.
    template <class Handler>
    using HandlerTable = OrderedMap<const Type*, Weak<Handler>>;

    Value ExecuteForResult(Object& command) override;

    HandlerTable<ICommandHandler> _commandHandlers;
    HandlerTable<IAsyncCommandHandler> _asyncCommandHandlers;
    HandlerTable<ICommandHandlerWithResult> _commandHandlersWithResults;
};

}  // namespace Fernhollow
