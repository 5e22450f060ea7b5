#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Reflection/ValueTypeOf.h"

namespace Fernhollow::Engine {

/// Where dependencies come from. A parameter's type says what it wants:
///
///     SaveManager&            the one service; an error when there is none
///     SaveManager*            the one service, or null
///     std::vector<ILoader*>   all of them, in binding order
///     Lazy<SaveManager>       the one service, looked up on first use: this breaks a cycle
///     LazyList<ILoader>       all of them, looked up on first use
class Resolver : public virtual Object {
public:
    virtual Object& Resolve(const Type& contract) = 0;
    virtual Object* TryResolve(const Type& contract) = 0;
    virtual std::vector<Object*> ResolveAll(const Type& contract) = 0;

    template <class T>
    T& Resolve() {
        return dynamic_cast<T&>(Resolve(TypeOf<T>()));
    }

    template <class T>
    T* TryResolve() {
        return dynamic_cast<T*>(TryResolve(TypeOf<T>()));
    }

    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (Object* object : ResolveAll(TypeOf<T>())) all.push_back(dynamic_cast<T*>(object));
        return all;
    }
};

/// A service that is looked up when it is first used.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Resolver& resolver) : _resolver(resolver) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_service) _service = _resolver->Resolve<T>();
        return _service;
    }

private:
    Weak<Resolver> _resolver;
    mutable Weak<T> _service;
};

/// Every service of an interface, looked up when the list is first used.
template <class T>
class LazyList {
public:
    LazyList() = default;
    explicit LazyList(Resolver& resolver) : _resolver(resolver) {}
    explicit LazyList(std::vector<T*> services) : _services(std::move(services)) {}

    const std::vector<T*>& operator*() const {
        if (!_services) _services = _resolver->ResolveAll<T>();
        return *_services;
    }
    auto begin() const { return (**this).begin(); }
    auto end() const { return (**this).end(); }

private:
    Weak<Resolver> _resolver;
    mutable std::optional<std::vector<T*>> _services;
};

/// How a parameter or field of type T is filled.
template <class T>
struct Dependency {
    static T& From(Resolver& resolver) { return resolver.Resolve<T>(); }
};
template <class T, class Link>
struct Dependency<Pointer<T, Link>> : Dependency<T> {};
template <ObjectClass T>
struct Dependency<T*> {
    using ByValue = void;
    static T* From(Resolver& resolver) { return resolver.TryResolve<T>(); }
};
template <ObjectClass T>
struct Dependency<std::vector<T*>> {
    using ByValue = void;
    static std::vector<T*> From(Resolver& resolver) { return resolver.ResolveAll<T>(); }
};
template <class T>
struct Dependency<Lazy<T>> {
    using ByValue = void;
    static Lazy<T> From(Resolver& resolver) { return Lazy<T>(resolver); }
};
template <class T>
struct Dependency<LazyList<T>> {
    using ByValue = void;
    static LazyList<T> From(Resolver& resolver) { return LazyList<T>(resolver); }
};

/// Turns into whichever dependency a constructor of Owner asks for, which is how its parameters are deduced.
template <class Owner, size_t Position>
struct AnyDependency {
    template <class T>
        requires(ObjectClass<T> && !std::is_same_v<std::remove_const_t<T>, Owner>)
    operator T&() const {
        return resolver.Resolve<std::remove_const_t<T>>();
    }

    template <class T, class = typename Dependency<T>::ByValue>
    operator T() const {
        return Dependency<T>::From(resolver);
    }

    Resolver& resolver;
};

/// Calls the longest constructor of T that takes the given arguments first and dependencies after them.
template <class T, class... Given>
class InjectedConstructor {
    static constexpr int MostDependencies = 24;

    template <size_t... Position>
    static constexpr bool Takes(std::index_sequence<Position...>) {
        return __is_constructible(T, Given..., AnyDependency<T, Position>...);
    }

    template <size_t... Count>
    static constexpr int Longest(std::index_sequence<Count...>) {
        int longest = -1;
        ((longest = Takes(std::make_index_sequence<Count>()) ? static_cast<int>(Count) : longest), ...);
        return longest;
    }

public:
    static constexpr int Dependencies = Longest(std::make_index_sequence<MostDependencies + 1>());

    static Ref<T> Call([[maybe_unused]] Resolver& resolver, Given&&... given) {
        static_assert(Dependencies >= 0, "No constructor fits. Is the header of each parameter's class included?");
        return [&]<size_t... Position>(std::index_sequence<Position...>) {
            return New<T>(std::forward<Given>(given)..., AnyDependency<T, Position>{resolver}...);
        }(std::make_index_sequence<Dependencies>());
    }
};

}  // namespace Fernhollow::Engine
