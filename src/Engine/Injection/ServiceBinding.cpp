/*
 * Steps that fill in a binding and return it for chaining, and the test that matches a request to
 * it.
 */
#include "Engine/Injection/ServiceBinding.h"

#include <stdexcept>

#include "Engine/Object/Lists.h"

namespace Fernhollow::Engine {

ServiceBinding& ServiceBinding::AsInterfacesOf(const Type& type) {
    for (const Type* base : type.Lineage()) {
        if (base->IsInterface()) As(*base);
    }
    return *this;
}

ServiceBinding& ServiceBinding::As(const Type& contract) {
    if (!_concrete.IsA(contract)) throw std::invalid_argument(_concrete.Name() + " is not a " + contract.Name());
    _contracts.push_back(&contract);
    return *this;
}

ServiceBinding& ServiceBinding::Eager() {
    _eager = true;
    return *this;
}

ServiceBinding& ServiceBinding::FromMethod(Maker maker) {
    _maker = std::move(maker);
    return *this;
}

// The first `As` replaces the default: after `As` with a base alone, a request for the concrete
// class no longer matches.
bool ServiceBinding::Serves(const Type& contract) const {
    return _contracts.empty() ? &contract == &_concrete : Contains(_contracts, &contract);
}

}  // namespace Fernhollow::Engine
