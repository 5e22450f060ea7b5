#pragma once

#include "Engine/Reflection/Type.h"

namespace Fernhollow::IOC {

/// What a `Container` sees of an `Inject`.
struct InjectedField {
    const Type* wanted;
    Weak<Object> object;
};

/// A field that a `Container` fills. Its class lists it in its description as a `Property`.
template <class T>
struct Inject : InjectedField {
    Inject() : InjectedField{&TypeOf<T>()} {}

    T* Get() const { return Cast<T>(object); }
    T* operator->() const { return &dynamic_cast<T&>(*object); }
};

}  // namespace Fernhollow::IOC
