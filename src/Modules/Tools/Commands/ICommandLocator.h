#pragma once

#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Reflection/Value.h"
#include "Modules/Tools/Commands/ICommand.h"

namespace Fernhollow {

/// Sends a command to the handler of its exact class, so that the sender need not know who that is. Without a
/// handler an error is logged, and the outcome is none or false.
class ICommandLocator : public virtual Object {
public:
    virtual void Execute(ICommand<>& command) = 0;
    /// The command must have been made with `New`, as it is kept until the task ends.
    virtual Task<bool> Execute(IAsyncCommand& command) = 0;

    /// A `T*` for objects and an optional for other results; none when the handler gives something else.
    template <class T>
    auto Execute(ICommand<T>& command) {
        const Value result = ExecuteForResult(command);
        if constexpr (ObjectClass<T>) {
            return result.As<T>();
        } else {
            return result.Is<T>() ? std::optional<T>(*result.As<T>()) : std::nullopt;
        }
    }

protected:
    virtual Value ExecuteForResult(Object& command) = 0;
};

}  // namespace Fernhollow
