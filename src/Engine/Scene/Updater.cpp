/*
 * Drives components from the frame loop. The constructor hooks one pass into each of three runtime
 * phases; a pass starts the waiting components, then calls its callback on the listed ones that
 * are running. Enlisting fills the queue and the lists, and each pass prunes its own list
 * afterwards.
 */
#include "Engine/Scene/Updater.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {

Updater& Updater::Current() {
    return PerRun<Updater>();
}

Updater::Updater() {
    Runtime::On(Phase::FixedUpdate).Add(this, [this] { Run(Component::Fixed, &Component::FixedUpdate); });
    Runtime::On(Phase::Update).Add(this, [this] { Run(Component::Frame, &Component::Update); });
    Runtime::On(Phase::LateUpdate).Add(this, [this] { Run(Component::Late, &Component::LateUpdate); });
}

void Updater::Enlist(Component& component) {
    if (!component._started) _newcomers.emplace_back(component);
    for (int callback = 0; callback < Component::CallbackCount; ++callback) {
        if (!component._wants[callback] || component._listed[callback]) continue;
        component._listed[callback] = true;
        _lists[callback].emplace_back(component);
    }
}

void Updater::StartNewcomers() {
    // The size is read anew each round, so a component enlisted by another's start is started in
    // this same pass.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i];
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        Guarded([component] { component->WhenStarted(); });
    }
    _newcomers.clear();
}

void Updater::Run(Component::Callback callback, void (Component::*method)()) {
    StartNewcomers();
    auto& list = _lists[callback];
    // The count is taken beforehand, so a component enlisted by one of these calls has to wait for
    // the next pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->_running && component->_started) Guarded([&] { (component->*method)(); });
    }
    std::erase_if(list, [callback](Component* component) {
        if (!component) return true;
        component->_listed[callback] = component->_running && component->_wants[callback];
        return !component->_listed[callback];
    });
}

}  // namespace Fernhollow::Engine
