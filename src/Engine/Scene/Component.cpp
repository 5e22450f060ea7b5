/*
 * Turns changes in a component's flags and in its object's activity into callbacks. `Wake` takes
 * effect once, `AnnounceState` raises nothing before it, and destruction announces the disabling
 * ahead of `WhenDestroyed`.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Updater.h"

namespace Fernhollow::Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) AnnounceState();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_dying && _object && _object->ActiveInHierarchy();
}

void Component::Remove() {
    AnnounceDestroyed();
    RemoveFirst(_object->_components, this);
    MarkDestroyed();
}

void Component::Wake() {
    if (_awake || _dying || !_object->ActiveInHierarchy()) return;
    _awake = true;
    Guarded([this] { WhenWoken(); });
}

void Component::AnnounceState() {
    if (!_awake || _running == IsActiveAndEnabled()) return;
    // Flipped before the callback, so that a callback which changes the state again is compared
    // with the state being announced.
    _running = !_running;
    SceneRevision::Bump();
    if (_running) Updater::Current().Enlist(*this);
    Guarded([this] { _running ? WhenEnabled() : WhenDisabled(); });
}

void Component::AnnounceDestroyed() {
    // Setting `_dying` makes `IsActiveAndEnabled` false, so the `AnnounceState` below disables a
    // component that was running.
    if (std::exchange(_dying, true) || !_awake) return;
    AnnounceState();
    Guarded([this] { WhenDestroyed(); });
}

DESCRIBE(Component) {
    type.Field("enabled", &Component::_enabled);
}

}  // namespace Fernhollow::Engine
