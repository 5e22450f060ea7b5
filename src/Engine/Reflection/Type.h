#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Object/ErasedPointer.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

class Member;
class Resolver;

/// What is known about a C++ type while the game runs. There is one for each type, so they compare by address.
/// Bases and interfaces come from the compiler; everything else from the type's `DESCRIBE`.
class Type {
public:
    enum class Kind { Class, Bool, Integer, Float, Text, Enum, Reference, Optional, List, Table };

    struct Enumerator {
        std::string name;
        int64_t value;
    };

    /// Gets a key (tables only) and an element.
    using Visitor = std::function<void(const void* key, const void* element)>;

    /// How untyped code handles a value of the type. Filled in by `ValueTypeOf`.
    struct Shape {
        Kind kind = Kind::Class;
        size_t size = 0;
        bool isSigned = false;
        bool isOwning = false;
        void* (*create)() = nullptr;
        void (*destroy)(void* value) = nullptr;
        void (*assign)(void* value, const void* from) = nullptr;
        /// What a reference points at, or what a collection holds.
        const Type& (*element)() = nullptr;
        const Type& (*key)() = nullptr;
        Object* (*target)(const void* reference) = nullptr;
        void (*point)(void* reference, Object* target) = nullptr;
        void (*visit)(const void* collection, const Visitor& visitor) = nullptr;
        /// Moves the element in.
        void (*insert)(void* collection, const void* key, void* element) = nullptr;
    };

    /// Gives an object one of its dependencies, or calls its `Construct`.
    struct Injector {
        const Type* owner;
        ErasedPointer member;
        void (*inject)(void* self, const ErasedPointer& member, Resolver& resolver);
    };

    /// A constructor that takes some arguments before its dependencies. `arguments` is the `std::tuple` of references
    /// that `make` is handed.
    struct MakerWith {
        const std::type_info* arguments;
        Ref<Object> (*make)(Resolver& resolver, void* arguments);
    };

    /// The part that a description fills in.
    struct Details {
        std::vector<const Member*> members;
        std::vector<Enumerator> enumerators;
        std::vector<Injector> injectors;
        Ref<Object> (*create)() = nullptr;
        Ref<Object> (*createInjected)(Resolver& resolver) = nullptr;
        std::vector<MakerWith> makersWith;
        std::function<std::string(const void* value)> toText;
        std::function<void(void* value, const std::string& text)> fromText;
        bool storedAsText = false;
        bool storesTypeName = false;
        bool isAbstract = false;
    };

    static Type& Of(const std::type_info& info);
    /// The described type with this full name, or the only one with this short name; otherwise null.
    static const Type* Find(std::string_view name);
    /// Every described type, by full name.
    static std::vector<const Type*> All();

    /// "SoundSave"
    const std::string& Name() const { return _name; }
    /// "Fernhollow.Subsystem.Audio.SoundSave": what a record stores as "__type".
    const std::string& FullName() const { return _fullName; }
    bool IsAbstract() const { return details.isAbstract; }
    /// Interfaces are known by their names: `ILoader`, `IUIBlocker`.
    bool IsInterface() const;

    /// True for the type itself and for each of its bases and interfaces.
    bool IsA(const Type& base) const;
    /// Every base and interface, the most basic first, and last the type itself.
    const std::vector<const Type*>& Lineage() const;
    /// The described types that are this one or derive from it, by full name.
    std::vector<const Type*> Subtypes() const;
    /// Turns a pointer to this type into a pointer to one of its bases.
    void* Upcast(void* value, const Type& base) const;

    /// Fields, properties and methods in the order of description, inherited ones first.
    const std::vector<const Member*>& Members() const;
    const Member* FindMember(std::string_view name) const;
    /// The injectors of the type and its bases, each once, inherited ones first.
    const std::vector<Injector>& Injectors() const;

    /// The type or nearest base that has a text form, or null.
    const Type* TextForm() const;

    /// A new object from the default constructor. Throws when there is none.
    Ref<Object> Create() const;

    std::optional<int64_t> EnumValue(std::string_view name) const;
    /// The enumerator's name, or the number when it has none.
    std::string EnumName(int64_t value) const;

    /// Enters the type in the registry. An empty name stands for the C++ one, with dots.
    void Register(std::string_view fullName);
    /// Lets `Find` answer to a full name that the type had before, so that records stored under it still load.
    void AddFormerName(std::string_view fullName);

    Shape shape;
    Details details;

private:
    explicit Type(const std::type_info& info);
    void SetFullName(std::string fullName);

    const std::type_info& _info;
    std::string _name;
    std::string _fullName;
    mutable std::vector<const Type*> _lineage;
    mutable std::optional<std::vector<const Member*>> _allMembers;
    mutable std::optional<std::vector<Injector>> _allInjectors;
};

template <class T>
const Type& TypeOf() {
    static const Type& type = Type::Of(typeid(T));
    return type;
}

/// The name of an enumerator, from its enumeration's description.
template <class Enum>
std::string NameOf(Enum value) {
    return TypeOf<Enum>().EnumName(static_cast<int64_t>(value));
}

}  // namespace Fernhollow::Engine
