#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow::Engine {

/// Makes injected objects for a class that should not see the container. The arguments come first in T's
/// constructor, its dependencies after them. Bound with `container.BindFactory<Factory<T, Args...>>()`.
template <class T, class... Args>
class Factory final : public virtual Object {
public:
    explicit Factory(DiContainer& container) : _container(container) {}

    Ref<T> Create(Args... args) { return _container->Instantiate<T>(std::forward<Args>(args)...); }

private:
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow::Engine
