#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Layout/Layout.h"

namespace Fernhollow::Engine {

/// The base of all that takes part in layout. For each axis `Layout` measures and fits from the leaves up, and then
/// arranges from the root down.
class LayoutComponent : public Component {
public:
    virtual void Measure(Axis) {}
    /// Sizes the component's own object.
    virtual void Fit(Axis) {}
    virtual void Arrange(Axis) {}

    /// Asks for a rebuild in this frame.
    void SetDirty();

protected:
    void WhenEnabled() override { SetDirty(); }
    void WhenDisabled() override { SetDirty(); }
    void WhenResized() override { SetDirty(); }
    void WhenParentChanged() override { SetDirty(); }

    /// For setters: asks for a rebuild when the value is new.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
};

}  // namespace Fernhollow::Engine
