#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

/// A piece of work that is started once and can be watched.
class ITask : public virtual Object {
public:
    virtual bool IsDone() const = 0;
    /// From 0 to 1 while it runs.
    virtual float Progress() const = 0;
    virtual void Start() = 0;

    Event<> OnComplete;
};

/// Something that can describe its work as a task.
class IExecutable : public virtual Object {
public:
    /// The task is not started yet.
    virtual Ref<ITask> Execute() = 0;
};

}  // namespace Fernhollow
