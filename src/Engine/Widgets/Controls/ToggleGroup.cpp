/*
 * Holds weak references to its toggles and turns the others off when one comes on. `Toggle` joins
 * and leaves by itself and calls `SwitchOffAllBut` on its way on; at the start the group settles
 * its own state.
 */
#include "Engine/Widgets/Controls/ToggleGroup.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow::Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    // A copy, so listeners may join or leave while a caller walks it.
    std::vector<Toggle*> toggles(_toggles.begin(), _toggles.end());
    std::erase(toggles, nullptr);
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::WhenStarted() {
    // If several start on, the first to have joined wins.
    if (const Toggle* active = ActiveToggle()) return SwitchOffAllBut(active, true);
    if (!AllowSwitchOff && !Toggles().empty()) Toggles().front()->SetIsOn(true);
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase(_toggles, nullptr);
    // Toggles join again whenever they are enabled or changed, so repeats must not add entries or
    // alter the order.
    if (!Contains(_toggles, &toggle)) _toggles.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    RemoveFirst(_toggles, &toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (Toggle* toggle : Toggles()) {
        // `Set` would refuse this in a group that must keep one on.
        if (toggle != kept && toggle->IsOn()) toggle->Become(false, notify);
    }
}

DESCRIBE(ToggleGroup) {
    type.Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

}  // namespace Fernhollow::Engine
