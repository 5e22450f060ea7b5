#pragma once

#include <functional>
#include <vector>

#include "Engine/Reflection/Type.h"

namespace Fernhollow::Engine {

class DiContainer;

/// One service of a container: its class, what it may be asked for as, and how and when it is made. With no `As`
/// it answers to its own class only.
class ServiceBinding {
public:
    using Maker = std::function<Ref<Object>(DiContainer&)>;

    explicit ServiceBinding(const Type& concrete) : _concrete(concrete) {}

    ServiceBinding& AsSelf() { return As(_concrete); }
    ServiceBinding& AsInterfaces() { return AsInterfacesOf(_concrete); }
    ServiceBinding& AsInterfacesOf(const Type& type);
    ServiceBinding& As(const Type& contract);
    template <class Contract>
    ServiceBinding& As() {
        return As(TypeOf<Contract>());
    }

    /// Made when the container starts, instead of on first request.
    ServiceBinding& Eager();
    /// Made by this function, instead of by the class's constructor. Its fields are still injected.
    ServiceBinding& FromMethod(Maker maker);

    bool Serves(const Type& contract) const;

private:
    friend class DiContainer;

    const Type& _concrete;
    std::vector<const Type*> _contracts;
    Maker _maker;
    Ref<Object> _instance;
    bool _eager = false;
    bool _constructing = false;
};

}  // namespace Fernhollow::Engine
