/*
 * Disables components under the interface's root and restores them, with one set per run that all
 * holds share. DisableAll adds each component to that set, and the hold that adds it first also
 * keeps its enabled state in a list of its own. Restore empties the list and takes its entries out
 * of the set, so that a later hold can take them anew.
 */
#include "Game/Tutorials/Activities/InputHold.h"

#include "Engine/Object/OrderedSet.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Widgets/Controls/Selectable.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Navigation/ScrollSwipeSwitcher.h"
#include "General/Tutorials/Overlay/ITutorialViewController.h"
#include "Subsystem/UI/UIHierarchy.h"

namespace Fernhollow {

namespace {

/// What all holds have taken between them.
struct TakenComponents : OrderedSet<Weak<Component>> {};

}  // namespace

template <class T>
void InputHold::DisableAll() {
    const auto* hierarchy = Scenes::Current().FindComponent<UIHierarchy>(Search::IncludeInactive);
    if (!hierarchy) return;
    for (T* component : hierarchy->GetObject().GetComponentsInChildren<T>(Search::IncludeInactive)) {
        // The overlay's own button is the way out of many a step.
        if (component->GetObject().template GetComponentInParent<ITutorialViewController>()) continue;
        // The state has to be read before the next line disables the component, or Restore would
        // put back false.
        if (PerRun<TakenComponents>().Add(component)) _held.push_back({component, component->Enabled()});
        component->SetEnabled(false);
    }
}

void InputHold::DisableSelectables() {
    DisableAll<Selectable>();
}

void InputHold::DisableScrolls() {
    DisableAll<ScrollView>();
    DisableAll<ScrollSwipeSwitcher>();
}

void InputHold::Restore() {
    // The exchange leaves the list empty, so a second Restore does nothing.
    for (const auto& [component, wasEnabled] : std::exchange(_held, {})) {
        PerRun<TakenComponents>().Remove(component);
        // The reference is weak, and the component may be gone by now.
        if (component) component->SetEnabled(wasEnabled);
    }
}

}  // namespace Fernhollow
