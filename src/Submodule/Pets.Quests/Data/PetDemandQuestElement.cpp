/*
 * Converts a pet demand reward between its live element and its save record. Save copies the
 * fields out, with the two bindings reduced to plain ID strings; LoadToInstance makes an empty
 * element and lets Load fill it and rebuild the bindings. A new field has to be added to Save,
 * Load and both descriptions to survive the round trip.
 */
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> PetDemandQuestElementSave::LoadToInstance() const {
    const auto element = New<PetDemandQuestElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> PetDemandQuestElement::Save() const {
    const auto save = New<PetDemandQuestElementSave>();
    save->amount = amount;
    save->TargetPetID = TargetPetID.ID;
    save->TargetDemandID = TargetDemandID.ID;
    save->WithCoefficient = WithCoefficient;
    return save;
}

void PetDemandQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<PetDemandQuestElementSave>();
    // A record of another type leaves the element as it was.
    if (!own) return;
    amount = own->amount;
    TargetPetID = IDBinding(own->TargetPetID);
    TargetDemandID = IDBinding(own->TargetDemandID);
    WithCoefficient = own->WithCoefficient;
}

DESCRIBE(PetDemandQuestElementSave, "Fernhollow.Submodule.Pets.Quests.PetDemandQuestElementSave") {
    // The amount is inherited from the base record and so isn't among the fields named here.
    type.Field("TargetPetID", &PetDemandQuestElementSave::TargetPetID)
        .Field("TargetDemandID", &PetDemandQuestElementSave::TargetDemandID)
        .Field("WithCoefficient", &PetDemandQuestElementSave::WithCoefficient);
}

DESCRIBE(PetDemandQuestElement) {
    type.Field("TargetPetID", &PetDemandQuestElement::TargetPetID)
        .Field("TargetDemandID", &PetDemandQuestElement::TargetDemandID)
        .Field("WithCoefficient", &PetDemandQuestElement::WithCoefficient);
}

}  // namespace Fernhollow
