#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Tutorials/Activities/TutorialViewActivity.h"

namespace Fernhollow {

class Pet;
class PetsInteractionManager;
class PetsManager;
class TutorialUITargetsManager;
class UITargetSelectable;

class PetInteractionActivitySettings : public TutorialViewActivityTargetSettings {
public:
    IDBinding PetID;
};

/// Lets the player touch a pet while the overlay shows how. A pet reports a touch only while it has something to give.
class PetInteractionActivity : public TutorialViewActivity {
public:
    PetInteractionActivity(TutorialUITargetsManager& targets, PetsInteractionManager& interactions, PetsManager& pets,
                           ITutorialViewController* overlay)
        : TutorialViewActivity(overlay), _targets(targets), _interactions(interactions), _pets(pets) {}

protected:
    void End() override;

    /// Each is null when it is not there.
    UITargetSelectable* FindControl() const;
    Pet* FindPet() const;
    /// Enables the control, which the step may have disabled.
    void AwaitTouch(UITargetSelectable& control, bool touchCompletes);

    TutorialUITargetsManager& _targets;

private:
    PetsInteractionManager& _interactions;
    PetsManager& _pets;
};

/// Points at the pet.
class PetInteractionTapActivity final : public PetInteractionActivity {
public:
    using PetInteractionActivity::PetInteractionActivity;

private:
    void Start() override;
};

class PetInteractionTapActivitySettings final
    : public ActivitySettingsFor<PetInteractionTapActivity, PetInteractionActivitySettings> {
public:
    /// Without one, the hole is on the pet.
    Ref<UISingleTargetSettings> HoleTarget;
    /// Otherwise only a click on the overlay ends it.
    bool EndOnFirstInteraction = false;
};

/// Shows a stroke from one element to another, having first put the pet in the mood for it.
class PetInteractionDragActivity final : public PetInteractionActivity {
public:
    using PetInteractionActivity::PetInteractionActivity;

private:
    void Start() override;
};

class PetInteractionDragActivitySettings final
    : public ActivitySettingsFor<PetInteractionDragActivity, PetInteractionActivitySettings> {
public:
    MultiEnum DragStartTarget;
    MultiEnum DragEndTarget;
};

}  // namespace Fernhollow
