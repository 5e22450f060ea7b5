#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Reflection/Value.h"

namespace Fernhollow::Engine {

/// An object or a plain struct together with its type: what a `Member` is read from.
struct Instance {
    Instance(const Type& type, const void* address) : type(&type), address(const_cast<void*>(address)) {}
    Instance(const Object& object) : Instance(object.GetType(), dynamic_cast<const void*>(&object)) {}

    template <class T>
    static Instance Of(const T& value) {
        if constexpr (ObjectClass<T>) {
            return Instance(value);
        } else {
            return Instance(ValueTypeOf<T>(), &value);
        }
    }

    void* As(const Type& base) const { return type->Upcast(address, base); }

    const Type* type;
    void* address;
};

/// A described field, property or method.
class Member {
public:
    enum class Kind { Field, Property, Method };

    /// A member function, free function or captureless lambda, callable with untyped values.
    struct Function {
        ErasedPointer pointer;
        /// The class whose instance it takes; null for a static function.
        const Type* owner = nullptr;
        Value (*call)(const ErasedPointer& pointer, void* self, std::span<const Value> arguments) = nullptr;
    };

    Value Get(const Instance& self) const;
    /// Throws when the member is read-only or cannot hold the value.
    void Set(const Instance& self, const Value& value) const;
    bool CanSet() const { return IsData() || setter.call; }
    Value Invoke(const Instance& self, std::span<const Value> arguments = {}) const;

    /// True when the member is a variable, which `AddressIn` finds, rather than a pair of functions.
    bool IsData() const { return dataOwner != nullptr; }
    void* AddressIn(const Instance& self) const { return static_cast<char*>(self.As(*dataOwner)) + offset; }

    std::string name;
    Kind kind = Kind::Field;
    /// Written to saves, read from saves and content, and copied with a template.
    bool isStored = false;
    /// An older name that is still read.
    std::string formerName;
    /// Listed, and so written, before the members of the bases, where a stored format asks for that order.
    bool leadsBases = false;
    /// The declared type of a field or property.
    const Type& (*valueType)() = nullptr;
    std::vector<const Type& (*)()> parameterTypes;

    const Type* dataOwner = nullptr;
    ptrdiff_t offset = 0;
    /// A property's getter, or the method itself.
    Function getter;
    Function setter;
};

}  // namespace Fernhollow::Engine
