/*
 * Builds services on demand, at most one instance for each binding, and hands them to constructors
 * and fields. A contract is looked up in the container's own bindings and then in its parent; the
 * match is constructed, stored in its binding and then injected, which may resolve further
 * services in turn. Start comes first and fills queued objects and eager bindings, Initialize then
 * gathers what Tick will call, and Dispose ends the ticking. The chain of types being built is
 * shared through the run and serves error messages.
 */
#include "Engine/Injection/DiContainer.h"

#include <stdexcept>

#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Member.h"

namespace Fernhollow::Engine {
namespace {

/// Marks a type as being built for as long as it lives, so that an error can tell who asked for what.
class Building {
public:
    explicit Building(const Type& type) { PerRun<Chain>().types.push_back(&type); }
    ~Building() { PerRun<Chain>().types.pop_back(); }

    [[noreturn]] static void Fail(const std::string& problem, const Type& type) {
        std::string chain;
        // If A's constructor needs B, whose constructor needs an unbound C, the message ends in "A
        // -> B -> C".
        for (const Type* link : PerRun<Chain>().types) chain += link->Name() + " -> ";
        throw std::runtime_error(problem + ": " + chain + type.Name());
    }

private:
    struct Chain {
        std::vector<const Type*> types;
    };
};

}  // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

ServiceBinding& DiContainer::Bind(const Type& concrete) {
    return _bindings.emplace_back(concrete);
}

ServiceBinding& DiContainer::BindInstance(Object& instance) {
    ServiceBinding& binding = Bind(instance.GetType());
    // The binding counts as built, so resolving it never injects it. An instance whose fields need
    // filling must also go through Inject or QueueForInject.
    binding._instance = instance;
    return binding;
}

Ref<Object> DiContainer::Instantiate(const Type& type) {
    Ref<Object> object = Construct(type);
    Inject(*object);
    return object;
}

void DiContainer::Inject(Object& object) {
    const Instance self(object);
    const Building building(*self.type);
    for (const Type::Injector& injector : self.type->Injectors()) {
        // A field may be declared by a base class, so the object is passed as the class that owns
        // the member.
        injector.inject(self.As(*injector.owner), injector.member, *this);
    }
}

void DiContainer::QueueForInject(Object& object) {
    _queued.emplace_back(object);
}

Object& DiContainer::Resolve(const Type& contract) {
    Object* service = TryResolve(contract);
    if (!service) Building::Fail("Nothing is bound", contract);
    return *service;
}

Object* DiContainer::TryResolve(const Type& contract) {
    // The container needs no binding for itself, and a child answers with itself rather than its
    // parent.
    if (&contract == &TypeOf<DiContainer>()) return this;

    ServiceBinding* match = nullptr;
    for (ServiceBinding& binding : _bindings) {
        if (!binding.Serves(contract)) continue;
        // The search goes on after a match to find a second one. Only this container's bindings
        // count: one here and one in the parent is no conflict, and the one here wins.
        if (match) Building::Fail("More than one service is bound", contract);
        match = &binding;
    }
    if (match) return &InstanceOf(*match);
    return _parent ? _parent->TryResolve(contract) : nullptr;
}

std::vector<Object*> DiContainer::ResolveAll(const Type& contract) {
    // Own services come first, and unlike in TryResolve they do not hide the parent's.
    std::vector<Object*> all = ResolveOwn(contract);
    if (!_parent) return all;
    for (Object* inherited : _parent->ResolveAll(contract)) all.push_back(inherited);
    return all;
}

void DiContainer::Start() {
    // The list is emptied first, so an object queued during injection cannot disturb the loop.
    for (const auto& object : std::exchange(_queued, {})) Inject(*object);
    // A maker receives the container and may bind more services, so the size is read again on each
    // pass.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]._eager) InstanceOf(_bindings[i]);
    }
}

void DiContainer::Initialize() {
    // This also builds bindings that are not eager. The tickables are gathered before any service
    // is initialized, and a second call would add them again.
    for (Object* service : ResolveOwn(TypeOf<ITickable>())) _tickables.push_back(service->As<ITickable>());
    for (Object* service : ResolveOwn(TypeOf<IInitializable>())) service->As<IInitializable>()->Initialize();
}

void DiContainer::Tick() {
    if (_disposed) return;
    for (ITickable* tickable : _tickables) Guarded([&] { tickable->Tick(); });
}

void DiContainer::Dispose() {
    // The flag is set before any service is disposed, so a call made from within one of them does
    // nothing.
    if (std::exchange(_disposed, true)) return;
    // Goes against the order of binding, and skips services that were never built instead of
    // building them now.
    for (size_t i = _bindings.size(); i-- > 0;) {
        const ServiceBinding& binding = _bindings[i];
        if (!binding._instance || !binding.Serves(TypeOf<IDisposable>())) continue;
        Guarded([&] { binding._instance->As<IDisposable>()->Dispose(); });
    }
}

Ref<Object> DiContainer::Construct(const Type& type) {
    // Checked before the type joins the chain, because Fail adds its name itself and would show it
    // twice.
    if (!type.details.createInjected && !type.details.create) {
        Building::Fail("No usable constructor (the DESCRIBE must see the header of each parameter's class)", type);
    }
    const Building building(type);
    return type.details.createInjected ? type.details.createInjected(*this) : type.details.create();
}

Ref<Object> DiContainer::ConstructWith(const Type& type, const std::type_info& arguments, void* given) {
    for (const Type::MakerWith& maker : type.details.makersWith) {
        // The values arrive as an untyped pointer, so the types must match exactly: a maker
        // described for float is not found for int.
        if (*maker.arguments != arguments) continue;
        const Building building(type);
        return maker.make(*this, given);
    }
    Building::Fail("No constructor is described for these arguments (see ConstructedWith)", type);
}

Object& DiContainer::InstanceOf(ServiceBinding& binding) {
    if (binding._instance) return *binding._instance;
    // If A and B need each other in their constructors, building A asks for B, which asks for A
    // again while its flag is still set.
    if (binding._constructing) Building::Fail("The dependencies form a cycle", binding._concrete);

    binding._constructing = true;
    try {
        binding._instance = binding._maker ? binding._maker(*this) : Construct(binding._concrete);
    } catch (...) {
        // Otherwise the next attempt would be reported as a cycle. After a success the flag may
        // stay set, since the instance is checked first.
        binding._constructing = false;
        throw;
    }
    // The instance is known before its fields are filled, so services may refer to each other through fields.
    Inject(*binding._instance);
    return *binding._instance;
}

std::vector<Object*> DiContainer::ResolveOwn(const Type& contract) {
    std::vector<Object*> services;
    // Services are built as they are found, so the result follows the order of binding.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].Serves(contract)) services.push_back(&InstanceOf(_bindings[i]));
    }
    return services;
}

}  // namespace Fernhollow::Engine
