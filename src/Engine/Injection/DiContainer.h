#pragma once

#include <deque>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Injection/ServiceBinding.h"
#include "Engine/Reflection/Resolver.h"

namespace Fernhollow::Engine {

/// Owns a scene's services, makes each once, and hands them to whoever asks (see `Resolver`). What it lacks it asks
/// of its parent. It answers to `DiContainer&` itself.
class DiContainer final : public Resolver {
public:
    explicit DiContainer(DiContainer* parent = nullptr);

    DiContainer* Parent() const { return _parent; }

    /// A single T, made on first request from its description.
    template <class T>
    ServiceBinding& Bind() {
        return Bind(TypeOf<T>());
    }
    ServiceBinding& Bind(const Type& concrete);

    /// An object that exists already. It is not injected.
    ServiceBinding& BindInstance(Object& instance);

    /// A single T that needs no description: a `Factory` or a pool. The arguments are copied and come first in its
    /// constructor.
    template <class T, class... Args>
    ServiceBinding& BindFactory(Args... args) {
        return Bind<T>().FromMethod([=](DiContainer& container) -> Ref<Object> {
            return InjectedConstructor<T, const Args&...>::Call(container, args...);
        });
    }

    /// A new object that the container does not keep. The arguments come first in its constructor, dependencies after.
    template <class T, class... Args>
    Ref<T> Instantiate(Args&&... args) {
        Ref<T> object = InjectedConstructor<T, Args...>::Call(*this, std::forward<Args>(args)...);
        Inject(*object);
        return object;
    }
    Ref<Object> Instantiate(const Type& type);
    /// The same for a type whose description says it is made with these arguments (`ConstructedWith`). Throws when it
    /// does not.
    template <class... Given>
    Ref<Object> InstantiateWith(const Type& type, std::type_identity_t<Given&&>... given) {
        std::tuple<Given&&...> arguments(std::forward<Given>(given)...);
        Ref<Object> object = ConstructWith(type, typeid(arguments), &arguments);
        Inject(*object);
        return object;
    }

    /// Fills the object's injected fields and calls its `Construct`, the bases' first.
    void Inject(Object& object);
    /// Has the object injected when the container starts.
    void QueueForInject(Object& object);

    using Resolver::Resolve;
    using Resolver::ResolveAll;
    using Resolver::TryResolve;
    Object& Resolve(const Type& contract) override;
    Object* TryResolve(const Type& contract) override;
    std::vector<Object*> ResolveAll(const Type& contract) override;

    /// Makes the eager services in binding order, and injects the queued objects.
    void Start();
    /// These three reach the container's own services, not its parent's.
    void Initialize();
    void Tick();
    /// Disposes the services that exist, the last bound first. They stay usable until the container goes.
    void Dispose();

private:
    Ref<Object> Construct(const Type& type);
    Ref<Object> ConstructWith(const Type& type, const std::type_info& arguments, void* given);
    Object& InstanceOf(ServiceBinding& binding);
    std::vector<Object*> ResolveOwn(const Type& contract);

    Ref<DiContainer> _parent;
    std::deque<ServiceBinding> _bindings;
    std::vector<Ref<Object>> _queued;
    std::vector<ITickable*> _tickables;
    bool _disposed = false;
};

}  // namespace Fernhollow::Engine
