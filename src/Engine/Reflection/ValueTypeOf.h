/*
 * Teaches a `Type` how to handle values of a C++ type that is known here at compile time, so that
 * untyped code can do it later through plain function pointers. `ValueTypeOf` runs `Learn` once
 * for each type; `Learn` sets the functions for making, copying and destroying, then `FillKind`
 * picks the kind and adds what it needs. Element and key types are stored as functions, not
 * called, so they are learned only when someone asks for them.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "Engine/Reflection/Type.h"

namespace Fernhollow::Engine {

/// `TypeOf` for a type that is stored or passed around by value: it also learns how to make, copy and look inside one.
template <class T>
const Type& ValueTypeOf();

// The class must be complete here, since a pointer to a class that is only declared does not
// convert to its base.
template <class T>
concept ObjectClass = std::is_class_v<T> && std::is_convertible_v<T*, const Object*>;

namespace Shapes {

// Left empty on purpose: without a `type` inside, `Reference` is false for everything but the two
// forms below.
template <class T>
struct Pointee {};
template <ObjectClass T>
struct Pointee<T*> : std::type_identity<std::remove_const_t<T>> {};
template <class T, class Link>
struct Pointee<Pointer<T, Link>> : std::type_identity<std::remove_const_t<T>> {};

template <class T>
concept Reference = requires { typename Pointee<T>::type; };

// A type without `value_type` makes this false instead of an error.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept Collection = !ObjectClass<T> && requires(T collection) {
    typename T::value_type;
    collection.begin();
    collection.clear();
};

// A map has a `mapped_type`; a set has none and so counts as a list.
template <class T>
concept Table = Collection<T> && requires { typename T::mapped_type; };

template <class T>
void FillReference(Type::Shape& shape) {
    using Target = typename Pointee<T>::type;
    static_assert(sizeof(Target) > 0,  // NOLINT(bugprone-sizeof-expression): a completeness check
                  "Include the header of the class that the member points at");
    shape.kind = Type::Kind::Reference;
    shape.isOwning = std::is_same_v<T, Ref<Target>> || std::is_same_v<T, Ref<const Target>>;
    // `TypeOf` rather than `ValueTypeOf`, because the target may be abstract or impossible to
    // copy, and `Learn` needs to make and copy its type.
    shape.element = &TypeOf<Target>;
    shape.target = [](const void* reference) -> Object* {
        const Target* target = *static_cast<const T*>(reference);
        return const_cast<Target*>(target);
    };
    // An object of another class becomes null here without an error, so callers check the class
    // beforehand.
    shape.point = [](void* reference, Object* target) { *static_cast<T*>(reference) = dynamic_cast<Target*>(target); };
}

template <class T>
void FillOptional(Type::Shape& shape) {
    using Element = typename T::value_type;
    shape.kind = Type::Kind::Optional;
    shape.element = &ValueTypeOf<Element>;
    shape.visit = [](const void* optional, const Type::Visitor& visitor) {
        // Calls the visitor once or not at all.
        if (const T& value = *static_cast<const T*>(optional)) visitor(nullptr, &*value);
    };
    shape.insert = [](void* optional, const void*, void* element) {
        *static_cast<T*>(optional) = std::move(*static_cast<Element*>(element));
    };
}

template <class T>
void FillList(Type::Shape& shape) {
    using Element = typename T::value_type;
    shape.kind = Type::Kind::List;
    shape.element = &ValueTypeOf<Element>;
    shape.visit = [](const void* list, const Type::Visitor& visitor) {
        for (const Element& element : *static_cast<const T*>(list)) visitor(nullptr, &element);
    };
    shape.insert = [](void* collection, const void*, void* value) {
        T& list = *static_cast<T*>(collection);
        Element& element = *static_cast<Element*>(value);
        // The container's own `Add` comes first, then `push_back`; `insert` is left for sets,
        // where an equal element is not added again. The element is moved from, so the caller must
        // not rely on its content afterwards.
        if constexpr (requires { list.Add(element); }) {
            list.Add(std::move(element));
        } else if constexpr (requires { list.push_back(element); }) {
            list.push_back(std::move(element));
        } else {
            list.insert(std::move(element));
        }
    };
}

template <class T>
void FillTable(Type::Shape& shape) {
    using Key = typename T::key_type;
    using Element = typename T::mapped_type;
    shape.kind = Type::Kind::Table;
    shape.key = &ValueTypeOf<Key>;
    shape.element = &ValueTypeOf<Element>;
    shape.visit = [](const void* table, const Type::Visitor& visitor) {
        for (const auto& entry : *static_cast<const T*>(table)) visitor(&entry.first, &entry.second);
    };
    // An entry with the same key is overwritten. The key is copied and the element moved; a new
    // entry is default-constructed first, so the element type needs a default constructor.
    shape.insert = [](void* table, const void* key, void* element) {
        (*static_cast<T*>(table))[*static_cast<const Key*>(key)] = std::move(*static_cast<Element*>(element));
    };
}

// The order matters because the tests overlap. `bool` is also arithmetic, `std::string` also looks
// like a collection, and each table is a collection too. What matches nothing stays `Kind::Class`.
template <class T>
void FillKind(Type::Shape& shape) {
    if constexpr (std::is_same_v<T, bool>) {
        shape.kind = Type::Kind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        shape.kind = Type::Kind::Enum;
        shape.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (std::is_arithmetic_v<T>) {
        shape.kind = std::is_integral_v<T> ? Type::Kind::Integer : Type::Kind::Float;
        shape.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        shape.kind = Type::Kind::Text;
    } else if constexpr (Reference<T>) {
        FillReference<T>(shape);
    } else if constexpr (Optional<T>) {
        FillOptional<T>(shape);
    } else if constexpr (Table<T>) {
        FillTable<T>(shape);
    } else if constexpr (Collection<T>) {
        FillList<T>(shape);
    }
}

template <class T>
const Type& Learn() {
    // This is the same object that `TypeOf` returns, so types from either function can be compared
    // by address.
    Type& type = Type::Of(typeid(T));
    type.shape.size = sizeof(T);  // NOLINT(bugprone-sizeof-expression): T may be a pointer
    // The parentheses set plain types to zero: a new `int` is 0 and a new pointer is null.
    type.shape.create = []() -> void* { return new T(); };
    type.shape.destroy = [](void* value) { delete static_cast<T*>(value); };
    type.shape.assign = [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); };
    FillKind<T>(type.shape);
    return type;
}

}  // namespace Shapes

template <class T>
const Type& ValueTypeOf() {
    // The static makes sure that the shape is filled before the first caller gets the type, and
    // only once.
    static const Type& type = Shapes::Learn<T>();
    return type;
}

}  // namespace Fernhollow::Engine
