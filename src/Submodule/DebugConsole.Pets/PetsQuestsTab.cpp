/*
 * Fills the debug tab with a row for each pet that the quests source knows, and keeps the rows by
 * pet ID so that the next update can remove them.
 */
#include "Submodule/DebugConsole.Pets/PetsQuestsTab.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

void PetsQuestsTab::Construct(PetsManager& petsManager, PetsQuestsSource& petsQuestsSource, DiContainer& diContainer) {
    _petsManager = petsManager;
    _petsQuestsSource = petsQuestsSource;
    _diContainer = diContainer;
}

void PetsQuestsTab::UpdateQuests() {
    // Without this, every update would add a second set of rows below the old one.
    Clear();
    for (const auto& pet : _petsManager->Pets()) {
        if (!_petsQuestsSource->TryGetQuestsForPet(pet->ID())) continue;
        PetQuestsElement& element = Instantiate(*petQuestsElementTemplate, container, _diContainer);
        element.Init(*pet);
        petsPanels[pet->ID()] = element;
    }
}

void PetsQuestsTab::Clear() {
    // Objects go before the map is emptied, as it holds the handles needed to destroy them.
    for (const auto& element : petsPanels.Values()) element->GetObject().Destroy();
    petsPanels.clear();
}

DESCRIBE(PetsQuestsTab) {
    type.Field("petQuestsElementTemplate", &PetsQuestsTab::petQuestsElementTemplate)
        .Field("container", &PetsQuestsTab::container);
}

}  // namespace Fernhollow
