/*
 * Keeps an event's listeners in one shared vector that is copied only when a change meets a raise
 * in progress. Raise holds a second reference to the vector while it calls the listeners, and the
 * methods that alter entries go through Edit, which sees that reference and switches to a copy.
 * Listeners whose owner has gone are skipped, and dropped later.
 */
#include "Engine/Object/ListenerList.h"

#include <algorithm>

#include "Engine/Object/Guarded.h"

namespace Fernhollow::Engine {

void ListenerList::RemoveAll(const Object* owner) {
    if (!_listeners) return;
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.owner.Get() == owner; });
}

bool ListenerList::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, [](const Listener& each) { return each.owner.Get(); });
}

void ListenerList::Append(Listener listener) {
    auto& listeners = Edit();
    // Dead listeners are swept out only when the vector is full, so it grows only if the living
    // ones need the room.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const Listener& each) { return !each.owner.Get(); });
    }
    listeners.push_back(std::move(listener));
}

void ListenerList::RemoveLatest(const Object* owner, const ErasedPointer& method) {
    if (!_listeners) return;
    for (size_t i = _listeners->size(); i-- > 0;) {
        const Listener& listener = (*_listeners)[i];
        if (listener.owner.Get() != owner || listener.method != method) continue;
        // Edit may swap in a copy, which leaves `listener` pointing into the old list. The index
        // still fits, because a copy keeps the order.
        auto& listeners = Edit();
        listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
        return;
    }
}

void ListenerList::Raise(const void* arguments, bool guarded) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, as an earlier listener may have destroyed this owner.
        if (!listener.owner.Get()) continue;
        if (guarded) {
            Guarded([&] { listener.call(listener, arguments); });
        } else {
            listener.call(listener, arguments);
        }
    }
}

ListenerList::Listeners& ListenerList::Edit() {
    if (!_listeners) _listeners = MakePooled<Listeners>();
    // During a raise the count is 2, the member and the snapshot, so the raise keeps the old
    // vector.
    if (_listeners.use_count() > 1) _listeners = MakePooled<Listeners>(*_listeners);
    return *_listeners;
}

}  // namespace Fernhollow::Engine
