#pragma once

#include <memory>
#include <vector>

#include "Engine/Object/ErasedPointer.h"
#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// The part of an `Event` that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners chose one sender, so a copy of the sender starts with none.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// Removes every listener of the owner, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { _listeners.reset(); }
    bool HasListeners() const;

protected:
    struct Listener {
        Watch owner;
        void (*call)(const Listener& listener, const void* arguments);
        void* target;
        ErasedPointer method;
        std::shared_ptr<void> lambda;
    };

    void Append(Listener listener);
    void RemoveLatest(const Object* owner, const ErasedPointer& method);
    void Raise(const void* arguments, bool guarded) const;

private:
    std::vector<Listener>& Edit();

    /// A raise shares the list, and a change made meanwhile copies it: a snapshot that costs no allocation.
    std::shared_ptr<std::vector<Listener>> _listeners;
};

}  // namespace Fernhollow::Engine
