#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

class Toggle;

/// Keeps at most one of its toggles on. A toggle joins when it is first enabled, and stays while it is hidden.
class ToggleGroup : public Component {
public:
    /// In the order in which they joined.
    std::vector<Toggle*> Toggles() const;
    /// The one that is on, or null.
    Toggle* ActiveToggle() const;

    /// Whether a tap may leave none on.
    bool AllowSwitchOff = false;

protected:
    /// Leaves exactly one on, the first if none is, unless the group allows none.
    void WhenStarted() override;

private:
    friend Toggle;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Weak<Toggle>> _toggles;
};

}  // namespace Fernhollow::Engine
