#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

/// Binds each class, in order, as one eager service under itself and all of its interfaces.
template <class... Services>
void BindInterfacesAndSelfTo(DiContainer& container) {
    (container.Bind<Services>().AsSelf().AsInterfaces().Eager(), ...);
}

/// Whoever asks for the contract or one of its interfaces gets the one Concrete, made on first request.
template <class Contract, class Concrete>
void DecorateInterfacesAndSelfTo(DiContainer& container) {
    container.Bind<Concrete>().template As<Contract>().AsInterfacesOf(TypeOf<Contract>());
}

}  // namespace Fernhollow
