#pragma once

#include <type_traits>

#include "Engine/Object/PerRun.h"

/// The services outside the game, by interface: `Services::Get<IStore>()`. Each is a local one, which keeps its files
/// in the data folder and sends nothing anywhere, until a port or a test gives another.
namespace Fernhollow::Engine::Services {

/// There is one for each interface of this module.
template <class Interface>
Ref<Interface> MakeLocal();

template <class Interface>
Interface& Get() {
    auto& service = PerRun<Ref<Interface>>();
    if (!service) service = MakeLocal<Interface>();
    return *service;
}

/// Replaces the service for the rest of the run; do it before anything has asked for it.
template <class Interface>
void Use(std::type_identity_t<Interface>& service) {
    PerRun<Ref<Interface>>() = service;
}

}  // namespace Fernhollow::Engine::Services
