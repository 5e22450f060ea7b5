/*
 * Runs the tutorial steps in which the player touches a pet. Each Start finds its control, overlay
 * and pet, then has AwaitTouch enable the control and, if asked, complete the step on a touch, and
 * last shows the overlay. The shared End takes the subscription away again.
 */
#include "Game/PetTutorials/Activities/PetInteractionActivities.h"

#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "General/Tutorials/Targets/UITargetSelectable.h"

namespace Fernhollow {

namespace {

// Raises the demands that are below the minimum for interaction and leaves the others alone: with
// a minimum of 50, levels 30 and 80 become 50 and 80. The change is to the pet's real demands,
// although the pet is passed as const. A pet without interaction settings is left as it is.
void PutInTheMood(const Pet& pet) {
    const PetInteractionsSettings* interactions = pet.Evolution().InteractionsSettings();
    if (!interactions) return;
    for (const auto& demand : pet.Demands()) {
        if (demand->Level() < interactions->MinDemandLevel) demand->SetLevel(interactions->MinDemandLevel);
    }
}

}  // namespace

void PetInteractionActivity::End() {
    TutorialViewActivity::End();
    _interactions.OnInteracted.RemoveAll(this);
}

// Null as well when the target found is not a selectable one.
UITargetSelectable* PetInteractionActivity::FindControl() const {
    const UISingleTargetSettings* target = GetSettings<PetInteractionActivitySettings>()->SingleTarget();
    return target ? Cast<UITargetSelectable>(_targets.GetTarget(target->Target)) : nullptr;
}

Pet* PetInteractionActivity::FindPet() const {
    return _pets.GetPetByID(GetSettings<PetInteractionActivitySettings>()->PetID);
}

void PetInteractionActivity::AwaitTouch(UITargetSelectable& control, bool touchCompletes) {
    control.Target->SetEnabled(true);
    if (!touchCompletes) return;
    // The event carries the ID of the pet touched, so a touch on another pet must not complete the
    // step.
    _interactions.OnInteracted.Add(this, [this](const std::string& petID) {
        if (petID == GetSettings<PetInteractionActivitySettings>()->PetID.ID) InvokeComplete();
    });
}

void PetInteractionTapActivity::Start() {
    const auto settings = GetSettings<PetInteractionTapActivitySettings>();
    UITargetSelectable* control = FindControl();
    if (!control || !_overlay) return Fail("Cant find target in ");
    if (!FindPet()) return Fail("Cant find pet in ");

    AwaitTouch(*control, settings->EndOnFirstInteraction);
    // NeedHole without a HoleTarget falls back to the plain view of the control. With both, the
    // hole is one element and the control another, and the overlay needs the two.
    if (!settings->NeedHole || !settings->HoleTarget) return _overlay->Show(*this, control->GOTarget());
    const IUITarget* hole = _targets.GetTarget(settings->HoleTarget->Target);
    if (!hole) return Fail("Cant find hole target in ");
    _overlay->ShowStaticAndDynamicTargets(*this, hole->GOTarget(), control->GOTarget());
}

void PetInteractionDragActivity::Start() {
    const auto settings = GetSettings<PetInteractionDragActivitySettings>();
    const IUITarget* from = _targets.GetTarget(settings->DragStartTarget);
    const IUITarget* to = _targets.GetTarget(settings->DragEndTarget);
    UITargetSelectable* control = FindControl();
    if (!from || !to || !control || !_overlay) return Fail("Cant find target in ");
    const Pet* pet = FindPet();
    if (!pet) return Fail("Cant find pet in ");

    // Comes before the touch is awaited, since a pet with too low a demand would not answer the
    // stroke. It also follows the checks, so a failed start does not alter the pet.
    PutInTheMood(*pet);
    AwaitTouch(*control, true);
    _overlay->Show(*this, from->GOTarget(), &to->GOTarget());
}

DESCRIBE(PetInteractionActivitySettings) {
    type.Field("PetID", &PetInteractionActivitySettings::PetID);
}

DESCRIBE(PetInteractionTapActivity) {}
DESCRIBE(PetInteractionTapActivitySettings) {
    type.Field("HoleTarget", &PetInteractionTapActivitySettings::HoleTarget)
        .Field("EndOnFirstInteraction", &PetInteractionTapActivitySettings::EndOnFirstInteraction);
}

DESCRIBE(PetInteractionDragActivity) {}
DESCRIBE(PetInteractionDragActivitySettings) {
    type.Field("DragStartTarget", &PetInteractionDragActivitySettings::DragStartTarget)
        .Field("DragEndTarget", &PetInteractionDragActivitySettings::DragEndTarget);
}

}  // namespace Fernhollow
