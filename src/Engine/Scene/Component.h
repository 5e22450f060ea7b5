#pragma once

#include <array>

#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

class SceneObject;

/// A behaviour or a look attached to a scene object. Its described fields come from the template, its services from
/// `Construct`; both are there before it wakes. An exception in a callback is logged.
class Component : public virtual Object {
public:
    SceneObject& GetObject() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active with all its parents.
    bool IsActiveAndEnabled() const;

    /// Takes the component off its object, at once.
    void Remove();

protected:
    /// Once, when the object first becomes active, even for a disabled component. Other methods can be called earlier.
    virtual void WhenWoken() {}
    virtual void WhenEnabled() {}
    /// Once, after the first enabling and before the first `Update`.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only for a component that has woken. The objects destroyed with it can still be reached.
    virtual void WhenDestroyed() {}

    /// These three come whether the component is active or not.
    /// The object's rectangle changed its size or pivot.
    virtual void WhenResized() {}
    /// A child came, left, moved among its siblings or was switched on or off.
    virtual void WhenChildrenChanged() {}
    virtual void WhenParentChanged() {}

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Updater;
    friend Description<Component>;

    enum Callback { Fixed, Frame, Late, CallbackCount };

    /// Override these to be called while enabled. The defaults take the component off the list, so one that does not
    /// update costs nothing; they are private so that no override calls them.
    virtual void FixedUpdate() { _wants[Fixed] = false; }
    virtual void Update() { _wants[Frame] = false; }
    virtual void LateUpdate() { _wants[Late] = false; }

    void Wake();
    /// Raises `WhenEnabled` or `WhenDisabled` if the state differs from the last one announced.
    void AnnounceState();
    void AnnounceDestroyed();

    /// The object drops its components when it is destroyed, which breaks this cycle.
    Ref<SceneObject> _object;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    std::array<bool, CallbackCount> _wants{true, true, true};
    std::array<bool, CallbackCount> _listed{};
};

}  // namespace Fernhollow::Engine
