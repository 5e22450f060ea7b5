#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include "Engine/Reflection/Member.h"
#include "Engine/Reflection/Resolver.h"

/// Describes a type once, for saves, content, bindings and injection alike. It stands at the foot of the type's own
/// .cpp, in namespace Fernhollow. The optional second argument is the dotted name that saves store as "__type".
///
///     DESCRIBE(WateringSave, "Fernhollow.Core.Garden.WateringSave") {
///         type.Field("left", &WateringSave::left).Field("timer", &WateringSave::timer);
///     }
///
/// Bases, the constructor and a public `Construct` are found without being named. To describe private members, a
/// class declares `friend Description<WateringView>;`.
#define DESCRIBE(Class, ...)                                                                    \
    template <>                                                                                 \
    void Fernhollow::Engine::Description<Class>::Fill(Fernhollow::Engine::TypeBuilder<Class>&); \
    template <>                                                                                 \
    const bool Fernhollow::Engine::Description<Class>::Registered =                             \
        Fernhollow::Engine::TypeBuilder<Class>::Register(&Fill __VA_OPT__(, ) __VA_ARGS__);     \
    template <>                                                                                 \
    void Fernhollow::Engine::Description<Class>::Fill([[maybe_unused]] Fernhollow::Engine::TypeBuilder<Class>& type)

namespace Fernhollow::Engine {

/// The declared type of a parameter or result, as a `Value` sees it: a reference to an object is a pointer to it.
template <class T>
const Type& DeclaredTypeOf() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (ObjectClass<Plain>) {
        return ValueTypeOf<Plain*>();
    } else if constexpr (std::is_same_v<Plain, std::string_view> || std::is_same_v<Plain, const char*>) {
        return ValueTypeOf<std::string>();
    } else {
        return ValueTypeOf<Plain>();
    }
}

/// Takes a function's signature apart. Owner is void for a static function.
template <class Pointer, class Owner, class Returned, class... Parameters>
struct SignatureParts {
    using Result = Returned;

    static Member::Function Erase(Pointer pointer) {
        if constexpr (std::is_void_v<Owner>) {
            return {ErasedPointer(pointer), nullptr, &Call};
        } else {
            return {ErasedPointer(pointer), &TypeOf<Owner>(), &Call};
        }
    }

    static std::vector<const Type& (*)()> ParameterTypes() { return {&DeclaredTypeOf<Parameters>...}; }

    static Type::Injector AsInjector(Pointer pointer) {
        return {&TypeOf<Owner>(), ErasedPointer(pointer), [](void* self, const ErasedPointer& erased, Resolver& from) {
                    Apply(erased, self, Dependency<std::remove_cvref_t<Parameters>>::From(from)...);
                    static_cast<void>(from);
                }};
    }

private:
    template <class... Arguments>
    static Result Apply(const ErasedPointer& erased, [[maybe_unused]] void* self, Arguments&&... arguments) {
        if constexpr (std::is_void_v<Owner>) {
            return erased.As<Pointer>()(std::forward<Arguments>(arguments)...);
        } else {
            return (static_cast<Owner*>(self)->*erased.As<Pointer>())(std::forward<Arguments>(arguments)...);
        }
    }

    static Value Call(const ErasedPointer& erased, void* self, [[maybe_unused]] std::span<const Value> values) {
        return [&]<size_t... Index>(std::index_sequence<Index...>) -> Value {
            if constexpr (std::is_void_v<Result>) {
                Apply(erased, self, values[Index].template To<Parameters>()...);
                return {};
            } else {
                return Apply(erased, self, values[Index].template To<Parameters>()...);
            }
        }(std::index_sequence_for<Parameters...>());
    }
};

template <class Pointer>
struct Signature;
template <class R, class... P>
struct Signature<R (*)(P...)> : SignatureParts<R (*)(P...), void, R, P...> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...)> : SignatureParts<R (C::*)(P...), C, R, P...> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const> : SignatureParts<R (C::*)(P...) const, C, R, P...> {};

/// The untyped half of `TypeBuilder`.
class TypeBuilderBase {
protected:
    TypeBuilderBase(const std::type_info& info, std::string_view fullName);

    Member& AddMember(std::string_view name, Member::Kind kind);
    Member& AddData(std::string_view name, Member::Kind kind, const std::type_info& owner, ErasedPointer data,
                    const Type& (*valueType)());
    void AddEnumerator(std::string_view name, int64_t value);

    Type& _type;
    Member* _latest = nullptr;
};

/// The `type` of a `DESCRIBE`.
template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    static bool Register(void (*fill)(TypeBuilder&), std::string_view fullName = {}) {
        TypeBuilder builder(fullName);
        fill(builder);
        return true;
    }

    /// A variable that is saved, read from content, copied with a template, and can be bound to.
    template <class Data, class Owner>
    TypeBuilder& Field(std::string_view name, Data Owner::* field) {
        static_assert(!std::is_function_v<Data>, "A function is a Property or a Method");
        AddData(name, Member::Kind::Field, typeid(Owner), ErasedPointer(field), &ValueTypeOf<Data>).isStored = true;
        return *this;
    }

    /// A getter, or a variable, that can be bound to and is not stored.
    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            [&]<class Data, class Owner>(Data Owner::*) {
                AddData(name, Member::Kind::Property, typeid(Owner), ErasedPointer(getter),
                        &ValueTypeOf<std::remove_const_t<Data>>);
            }(getter);
        } else {
            Member& member = AddMember(name, Member::Kind::Property);
            member.getter = Signature<Getter>::Erase(getter);
            member.valueType = &DeclaredTypeOf<typename Signature<Getter>::Result>;
        }
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        _latest->setter = Signature<Setter>::Erase(setter);
        return *this;
    }

    /// A member or static function that bindings and the console can call.
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function) {
        Member& member = AddMember(name, Member::Kind::Method);
        member.getter = Signature<Function>::Erase(function);
        member.parameterTypes = Signature<Function>::ParameterTypes();
        return *this;
    }

    /// The latest property is stored like a field. Without a setter it is written and never read back.
    TypeBuilder& Stored() {
        _latest->isStored = true;
        return *this;
    }

    /// The latest member is also read under an older name.
    TypeBuilder& Formerly(std::string_view name) {
        _latest->formerName = name;
        return *this;
    }

    /// The latest member comes before those of the bases, in saves too; the members marked so keep their order.
    TypeBuilder& BeforeBases() {
        _latest->leadsBases = true;
        return *this;
    }

    /// A variable that the container fills: a `Weak` is required, a plain pointer optional (see `Resolver`).
    template <class Data, class Owner>
    TypeBuilder& Inject(Data Owner::* field) {
        const auto inject = [](void* self, const ErasedPointer& erased, Resolver& resolver) {
            static_cast<Owner*>(self)->*erased.As<Data Owner::*>() = Dependency<Data>::From(resolver);
        };
        _type.details.injectors.push_back({&TypeOf<Owner>(), ErasedPointer(field), inject});
        return *this;
    }

    /// Names one value of an enumeration.
    template <std::same_as<T> Enum>
    TypeBuilder& Value(std::string_view name, Enum value) {
        AddEnumerator(name, static_cast<int64_t>(value));
        return *this;
    }

    /// What a binding shows for the type.
    template <class ToText>
    TypeBuilder& Text(ToText toText) {
        _type.details.toText = [toText](const void* value) -> std::string {
            return std::invoke(toText, *static_cast<const T*>(value));
        };
        return *this;
    }

    /// A text form both ways: the type can then key a table, and content may give it as a text.
    template <class ToText, class FromText>
    TypeBuilder& Text(ToText toText, FromText fromText) {
        return TextInPlace(toText, [fromText](T& value, const std::string& text) { value = fromText(text); });
    }

    /// The same for a base class, or any type that is filled in place: `fill` is `void(T&, const std::string&)`.
    template <class ToText, class Fill>
    TypeBuilder& TextInPlace(ToText toText, Fill fill) {
        _type.details.fromText = [fill](void* value, const std::string& text) {
            std::invoke(fill, *static_cast<T*>(value), text);
        };
        return Text(toText);
    }

    /// Saves hold the text form instead of the fields.
    TypeBuilder& StoredAsText() {
        _type.details.storedAsText = true;
        return *this;
    }

    /// Lets untyped code make the type with these arguments first in its constructor and dependencies after them
    /// (`DiContainer::InstantiateWith`), where one constructor of the type's own would not do.
    template <class... Given>
    TypeBuilder& ConstructedWith() {
        _type.details.makersWith.push_back({&typeid(std::tuple<Given&&...>), [](Resolver& resolver, void* given) {
                                                return Ref<Object>(std::apply(
                                                    [&resolver](Given&&... each) {
                                                        return InjectedConstructor<T, Given...>::Call(
                                                            resolver, std::forward<Given>(each)...);
                                                    },
                                                    std::move(*static_cast<std::tuple<Given&&...>*>(given))));
                                            }});
        return *this;
    }

    /// A full name that the type was stored under before it was renamed; it is read, never written.
    TypeBuilder& FormerName(std::string_view fullName) {
        _type.AddFormerName(fullName);
        return *this;
    }

    /// This class and all that derive from it are written with "__type" first, and read back as that class.
    TypeBuilder& StoresTypeName() {
        _type.details.storesTypeName = true;
        return *this;
    }

private:
    explicit TypeBuilder(std::string_view fullName) : TypeBuilderBase(typeid(T), fullName) {
        _type.details.isAbstract = std::is_abstract_v<T>;
        if constexpr (ObjectClass<T>) FindConstructors();
    }

    void FindConstructors() {
        if constexpr (std::is_default_constructible_v<T>) {
            _type.details.create = []() -> Ref<Object> { return New<T>(); };
        }
        if constexpr (InjectedConstructor<T>::Dependencies > 0) {
            _type.details.createInjected = [](Resolver& resolver) -> Ref<Object> {
                return InjectedConstructor<T>::Call(resolver);
            };
        }
        if constexpr (requires { &T::Construct; }) {
            _type.details.injectors.push_back(Signature<decltype(&T::Construct)>::AsInjector(&T::Construct));
        }
    }
};

}  // namespace Fernhollow::Engine
