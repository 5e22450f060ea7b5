/*
 * Shows a pet's name and lets a button complete one of its first two quests. Init stores the pet's
 * ID, and UpdateQuests looks up the quests by it and sets which buttons are shown. A click goes to
 * Complete, which refreshes the row afterwards.
 */
#include "Submodule/DebugConsole.Pets/PetQuestsElement.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

void PetQuestsElement::Construct(QuestsManager& questsManager, PetsQuestsSource& petsQuestsSource) {
    _questsManager = questsManager;
    _petsQuestsSource = petsQuestsSource;
}

// Needs Construct to have run, because UpdateQuests reads the quests source at once.
void PetQuestsElement::Init(const Pet& pet) {
    _petID = pet.ID();
    petIDText->SetText(pet.Name());
    UpdateQuests();
}

void PetQuestsElement::UpdateQuests() {
    if (const PetQuestModels* quests = _petsQuestsSource->TryGetQuestsForPet(_petID)) {
        // A pet may have fewer than two quests; with one, the second button is hidden.
        _quest1 = HasIndex(*quests, 0) ? (*quests)[0].Get() : nullptr;
        _quest2 = HasIndex(*quests, 1) ? (*quests)[1].Get() : nullptr;
    }
    quest1CompleteButton->GetObject().SetActive(_quest1 != nullptr);
    quest2CompleteButton->GetObject().SetActive(_quest2 != nullptr);
}

void PetQuestsElement::WhenWoken() {
    quest1CompleteButton->OnClick.Add(this, &PetQuestsElement::CompleteQuest1);
    quest2CompleteButton->OnClick.Add(this, &PetQuestsElement::CompleteQuest2);
}

void PetQuestsElement::Complete(const PetQuestModel* quest) {
    // A wish that was granted in the game meanwhile must not pay again.
    const bool isOpen = quest && Contains(_petsQuestsSource->Quests(), quest->Quest);
    // A missing or closed quest skips the completion and just refreshes the row. If the completion
    // is refused, the row stays as it is.
    if (!isOpen || _questsManager->TryCompleteQuest(*quest->Quest, "Cheat", true)) UpdateQuests();
}

DESCRIBE(PetQuestsElement) {
    type.Field("petIDText", &PetQuestsElement::petIDText)
        .Field("quest1CompleteButton", &PetQuestsElement::quest1CompleteButton)
        .Field("quest2CompleteButton", &PetQuestsElement::quest2CompleteButton);
}

}  // namespace Fernhollow
