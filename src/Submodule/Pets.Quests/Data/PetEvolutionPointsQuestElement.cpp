/*
 * Converts an evolution points reward to its save record and back. The pet binding is stored as a
 * plain ID string and rebuilt on loading, and LoadToInstance goes through Load so that the copying
 * is written once.
 */
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> PetEvolutionPointsQuestElementSave::LoadToInstance() const {
    const auto element = New<PetEvolutionPointsQuestElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> PetEvolutionPointsQuestElement::Save() const {
    const auto save = New<PetEvolutionPointsQuestElementSave>();
    save->amount = amount;
    save->TargetPetID = TargetPetID.ID;
    return save;
}

void PetEvolutionPointsQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<PetEvolutionPointsQuestElementSave>();
    // A record of another type changes nothing, so the element keeps its present amount and pet.
    if (!own) return;
    amount = own->amount;
    TargetPetID = IDBinding(own->TargetPetID);
}

DESCRIBE(PetEvolutionPointsQuestElementSave, "Fernhollow.Submodule.Pets.Quests.PetEvolutionPointsQuestElementSave") {
    type.Field("TargetPetID", &PetEvolutionPointsQuestElementSave::TargetPetID);
}

DESCRIBE(PetEvolutionPointsQuestElement) {
    type.Field("TargetPetID", &PetEvolutionPointsQuestElement::TargetPetID);
}

}  // namespace Fernhollow
