#pragma once

#include <memory>
#include <vector>

#include "Engine/Object/BlockPool.h"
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

    /// Listeners come and go with short-lived senders such as tweens, so their storage is pooled.
    template <class T, class... Args>
    static std::shared_ptr<T> MakePooled(Args&&... args) {
        return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
    }

private:
    using Listeners = std::vector<Listener, PoolAllocator<Listener>>;

    Listeners& Edit();

    /// A raise shares the list, and a change made meanwhile copies it: a snapshot that costs no allocation.
    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Fernhollow::Engine
