#include "Core/Customizations/Models/PetCustomizationModelFactory.h"

#include "Core/AnimationStateMachine/StateMachine.h"
#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Pets/Interaction/PetInteractionModelAlwaysOn.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

Ref<IPetCustomizationModel> PetCustomizationModelFactory::Create(const std::string& petID) const {
    const PetCustomizationData* data = _customizations.FindData(petID);
    if (!data) return nullptr;
    // A pet that has grown up leaves its room and the pets with it, but stays in the collection, where its page
    // would otherwise show an empty room. It is drawn from its collection entry instead.
    const Pet* pet = _petsManager.GetPetByID(petID);
    const auto stateMachine = New<StateMachine>(PetStates::HappyIdle);
    return New<PetCustomizationModel>(*data, pet ? &pet->Evolution() : nullptr, _customizations.GetEquippedItems(petID),
                                      *stateMachine, CreateInteraction(*stateMachine),
                                      *New<PetCustomizationSlotsModel>(petID, _customizations));
}

Ref<IPetInteractionModel> PetCustomizationModelWithInteractionFactory::CreateInteraction(
    IStateMachine& stateMachine) const {
    return New<PetInteractionModelAlwaysOn>(stateMachine, _assetsManager);
}

Ref<IPetInteractionModel> PetCustomizationModelWithoutInteractionFactory::CreateInteraction(IStateMachine&) const {
    return New<PetInteractionModelDummy>();
}

DESCRIBE(PetCustomizationModelFactory) {}
DESCRIBE(PetCustomizationModelWithInteractionFactory) {}
DESCRIBE(PetCustomizationModelWithoutInteractionFactory) {}

}  // namespace Fernhollow
