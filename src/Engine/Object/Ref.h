#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// A pointer that either owns its object (`Ref`) or observes it (`Weak`). It is made from, and turns into, a plain
/// pointer; going through an empty one throws. T may be incomplete except where the pointer is first given an object.
template <class T, class Link>
class Pointer {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Pointer(U* object) : _object(object), _link(object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Pointer(U& object) : Pointer(&object) {}

    template <class U, class OtherLink>
        requires std::is_convertible_v<U*, T*>
    Pointer(const Pointer<U, OtherLink>& other) : _object(other.Get()), _link(other._link.Get()) {}

    T* Get() const { return _link.Get() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_link.Get()) ThrowEmpty(typeid(Pointer));
        return _object;
    }

private:
    template <class, class>
    friend class Pointer;

    T* _object = nullptr;
    Link _link;
};

/// Owns an object: it lives while any `Ref` to it does.
template <class T>
using Ref = Pointer<T, Hold>;

/// Observes an object: reads as null once that is destroyed or freed.
template <class T>
using Weak = Pointer<T, Watch>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Hold::Adopt(*object);
    return object;
}

/// The object as a T; null when it is missing or of another class.
template <class T>
T* Cast(Object* object) {
    return dynamic_cast<T*>(object);
}

}  // namespace Fernhollow::Engine

/// A `Ref` can key a table. A `Weak` cannot, because it changes when its object goes.
template <class T>
struct std::hash<Fernhollow::Engine::Ref<T>> {
    size_t operator()(const Fernhollow::Engine::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
