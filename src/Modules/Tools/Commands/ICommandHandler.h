#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Reflection/Value.h"
#include "Modules/Tools/Commands/ICommand.h"

/// The three kinds of handler. Each names the exact class of the commands that it is given.
namespace Fernhollow {

class ICommandHandler : public virtual Object {
public:
    virtual const Type& CommandType() const = 0;
    virtual void Execute(ICommand<>& command) = 0;
};

class ICommandHandlerWithResult : public virtual Object {
public:
    virtual const Type& CommandType() const = 0;
    virtual Value Execute(Object& command) = 0;
};

class IAsyncCommandHandler : public virtual Object {
public:
    virtual const Type& CommandType() const = 0;
    /// The command is kept until the task ends.
    virtual Task<bool> Execute(IAsyncCommand& command) = 0;
};

}  // namespace Fernhollow
