#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class CustomizationSlotsView;
class IPetViewModel;
class PetInteractionView;
class SkeletonSkinsView;
class StateMachineView;

/// The root of a pet's template: hands each part of the model to the view of that part. Any of the four may be left
/// out.
class PetView : public Component {
public:
    virtual void SetModel(IPetViewModel* model);

private:
    friend Description<PetView>;

    Weak<StateMachineView> _stateMachineView;
    Weak<SkeletonSkinsView> _skinsView;
    Weak<PetInteractionView> _interactionView;
    Weak<CustomizationSlotsView> _customizationSlotsView;
};

}  // namespace Fernhollow
