#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reflection/ValueTypeOf.h"

namespace Fernhollow::Engine {

/// A value whose type is only known while the game runs: none, an object (shared), or anything else (copied).
/// An empty reference or optional is none.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    template <class T>
        requires(!std::is_array_v<T>)
    Value(const T& value) {
        if constexpr (ObjectClass<T>) {
            _object = const_cast<T&>(value);
        } else {
            *this = Read(ValueTypeOf<T>(), &value);
        }
    }

    /// The value that lies at the address.
    static Value Read(const Type& type, const void* address);
    /// A default value to be filled through `Address`; references and optionals are kept as they are.
    static Value Blank(const Type& type);
    /// Reads a number, a switch, an enumerator, a text or a type with a text form. Throws when the text does not fit.
    static Value Parse(const Type& type, const std::string& text);

    bool IsNone() const { return !_object && !_data; }
    /// An object's own class, the type of any other value, or null for none.
    const Type* GetType() const { return _object ? &_object->GetType() : _type; }

    /// The value when it is a T (for objects, or derives from it); otherwise null. An int is not a float.
    template <class T>
    T* As() const {
        if constexpr (ObjectClass<T>) {
            return dynamic_cast<T*>(_object.Get());
        } else {
            return _type == &TypeOf<T>() ? static_cast<T*>(_data.get()) : nullptr;
        }
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    /// The value as a parameter of type T takes it. Throws when it is something else.
    template <class T>
    decltype(auto) To() const {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (ObjectClass<Plain>) {
            return *Ref<Plain>(To<Plain*>());
        } else {
            Plain result{};
            Write(ValueTypeOf<Plain>(), &result);
            return result;
        }
    }

    /// Stores the value at the address. Throws when the type there cannot hold it.
    void Write(const Type& type, void* address) const;

    bool IsList() const { return _type && _type->shape.kind == Type::Kind::List; }
    /// The elements of a list; nothing for any other value.
    std::vector<Value> Elements() const;

    /// Identity: both none, the same object, or copies of one `Value`.
    bool IsSameAs(const Value& other) const { return _object == other._object && _data == other._data; }

    /// The text form: empty for none, "True" or "False", an enumerator's name, an asset's name, a class's full name.
    std::string ToString() const;

    /// Where a value that is not an object lies.
    void* Address() const { return _data.get(); }

private:
    const Type* _type = nullptr;
    std::shared_ptr<void> _data;
    Ref<Object> _object;
};

}  // namespace Fernhollow::Engine
