#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow::Engine {

class ToggleGroup;

/// On or off at a tap: a checkbox, or in a group, a tab.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() : Selectable(0.95f) {}

    bool IsOn() const { return _isOn; }
    /// The one that is on in a group stays on, unless the group allows none.
    void SetIsOn(bool on) { Set(on, true); }
    /// Raises no event, here or in the group's other toggles.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// The group on its parent object, unless it is given another.
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

    /// In a group, the toggle that goes off is heard before the one that comes on.
    Event<bool> OnValueChanged;
    /// Only for a tap, and after the value has changed.
    Event<> OnClick;

protected:
    void WhenEnabled() override;
    virtual void ShowState();

private:
    friend Description<Toggle>;
    friend ToggleGroup;

    void Set(bool on, bool notify);
    void Become(bool on, bool notify);

    bool _isOn = false;
    Weak<ToggleGroup> _group;
    /// Each is shown only in its state.
    Weak<SceneObject> _onLook;
    Weak<SceneObject> _offLook;
};

}  // namespace Fernhollow::Engine
