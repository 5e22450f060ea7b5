#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

/// Starts components and calls their updates, in the order in which they were enabled.
class Updater final : public virtual Object {
public:
    static Updater& Current();

    Updater();

    void Enlist(Component& component);

private:
    void StartNewcomers();
    void Run(Component::Callback callback, void (Component::*method)());

    std::vector<Weak<Component>> _newcomers;
    std::array<std::vector<Weak<Component>>, Component::CallbackCount> _lists;
};

}  // namespace Fernhollow::Engine
