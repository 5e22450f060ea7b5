#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

class ICustomizationSlotsModel;
class IPetInteractionModel;
class ISkeletonSkinModel;
class IStateMachine;

/// A pet that can be put on screen.
class IPetModel : public virtual Object {
public:
    /// Not set when there is nothing to show.
    virtual const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const = 0;
    virtual std::string ID() const = 0;
};

/// What the parts of a pet's view are driven by. Any of them may be missing.
class IPetViewModel : public IPetModel {
public:
    virtual IStateMachine* StateMachine() const = 0;
    virtual ISkeletonSkinModel* SkeletonSkinModel() = 0;
    virtual IPetInteractionModel* PetInteractionModel() const = 0;
    virtual ICustomizationSlotsModel* CustomizationSlotsModel() const = 0;
};

}  // namespace Fernhollow
