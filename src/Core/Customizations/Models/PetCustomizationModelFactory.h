#pragma once

#include "Core/Customizations/Models/PetCustomizationModel.h"

namespace Fernhollow {

class AssetsManager;
class PetsCustomizationsManager;
class PetsManager;

/// Makes the models of pets that know nothing of being touched.
class PetCustomizationModelFactory : public virtual Object {
public:
    PetCustomizationModelFactory(PetsManager& petsManager, PetsCustomizationsManager& customizations)
        : _petsManager(petsManager), _customizations(customizations) {}

    /// None for a pet that has not been collected. One that has grown up and left its room is dressed as its
    /// collection entry shows it.
    Ref<IPetCustomizationModel> Create(const std::string& petID) const;

private:
    virtual Ref<IPetInteractionModel> CreateInteraction(IStateMachine&) const { return nullptr; }

    PetsManager& _petsManager;
    PetsCustomizationsManager& _customizations;
};

/// Its pets react to every touch.
class PetCustomizationModelWithInteractionFactory final : public PetCustomizationModelFactory {
public:
    PetCustomizationModelWithInteractionFactory(PetsManager& petsManager, PetsCustomizationsManager& customizations,
                                                AssetsManager& assetsManager)
        : PetCustomizationModelFactory(petsManager, customizations), _assetsManager(assetsManager) {}

private:
    Ref<IPetInteractionModel> CreateInteraction(IStateMachine& stateMachine) const override;

    AssetsManager& _assetsManager;
};

/// Its pets ignore every touch.
class PetCustomizationModelWithoutInteractionFactory final : public PetCustomizationModelFactory {
public:
    PetCustomizationModelWithoutInteractionFactory(PetsManager& petsManager, PetsCustomizationsManager& customizations)
        : PetCustomizationModelFactory(petsManager, customizations) {}

private:
    Ref<IPetInteractionModel> CreateInteraction(IStateMachine& stateMachine) const override;
};

}  // namespace Fernhollow
