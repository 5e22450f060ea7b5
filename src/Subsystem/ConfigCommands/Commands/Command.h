#pragma once

#include <functional>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

/// A scripted action that a settings asset can hold. A failure is carried by its task, and never thrown at the caller.
class Command : public virtual Object {
public:
    using Visitor = std::function<void(Command&)>;

    virtual Task<> Execute(Ref<DiContainer> container) = 0;
    virtual void IterateInDepth(const Visitor& handler) { handler(*this); }

protected:
    using Commands = std::vector<Ref<Command>>;

    Task<> ExecuteInTurn(Commands commands, Ref<DiContainer> container);
    void IterateWith(const Commands& children, const Visitor& handler);
};

}  // namespace Fernhollow
