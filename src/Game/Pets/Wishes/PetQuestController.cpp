/*
 * Fills a fixed row of views with the shown pet's quests and shows its first demand. The quest
 * source reports changes by pet ID, and UpdateQuests ignores those of other pets. SetData and the
 * enabling hooks share the OnEvolved subscription, so that it exists once, and only while the row
 * is enabled and has a pet.
 */
#include "Game/Pets/Wishes/PetQuestController.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Demands/PetDemandBarView.h"
#include "Game/Pets/Wishes/PetQuestView.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

void PetQuestController::Construct(PetsQuestsSource& petsQuestsSource, QuestsManager& questsManager) {
    _petsQuestsSource = petsQuestsSource;
    _questsManager = questsManager;
}

void PetQuestController::WhenEnabled() {
    _petsQuestsSource->OnQuestsChanged.Add(this, &PetQuestController::UpdateQuests);
    _petsQuestsSource->OnQuestDestroyed.Add(this, &PetQuestController::HandleOnQuestDestroyed);
    if (_pet) _pet->OnEvolved.Add(this, &PetQuestController::UpdateDemand);
}

// A hidden row follows nothing, its pet's evolution included.
void PetQuestController::WhenDisabled() {
    _petsQuestsSource->OnQuestsChanged.RemoveAll(this);
    _petsQuestsSource->OnQuestDestroyed.RemoveAll(this);
    if (_pet) _pet->OnEvolved.RemoveAll(this);
}

void PetQuestController::HandleOnQuestDestroyed(PetQuestModel& model) {
    UpdateQuests(model.PetID);
}

void PetQuestController::SetData(Pet* pet) {
    // The previous pet is let go before _pet is overwritten; afterwards there would be no handle
    // left to unsubscribe with.
    if (_pet) _pet->OnEvolved.RemoveAll(this);
    _pet = pet;
    if (pet) {
        // A disabled row leaves this to WhenEnabled, which would otherwise subscribe a second
        // time.
        if (IsActiveAndEnabled()) pet->OnEvolved.Add(this, &PetQuestController::UpdateDemand);
        UpdateQuests(pet->ID());
        UpdateDemand();
    }
    OnPetChanged();
}

void PetQuestController::UpdateDemand() {
    if (!_pet->Demands().empty()) _demandView->Reinitialize(*_pet->Demands().front());
}

void PetQuestController::UpdateQuests(const std::string& petID) {
    if (!_pet || _pet->ID() != petID) return;
    const PetQuestModels* quests = _petsQuestsSource->TryGetQuestsForPet(petID);
    CurrentQuests = quests ? *quests : PetQuestModels{};
    // Cuts or pads the list to the number of views: with three views, five quests keep the first
    // three, and a single quest is followed by two nulls.
    CurrentQuests.resize(_questsViews.size());

    PetQuestModels unshown = CurrentQuests;
    std::vector<PetQuestView*> freeViews;
    for (PetQuestView* view : _questsViews) {
        // A view whose quest is still listed keeps it, and the quest is struck off. Views showing
        // A, B, C with quests now B, C, D leave the first view free and D unshown, so D takes A's
        // place.
        if (!view->HasQuest() || !RemoveFirst(unshown, view->Model())) freeViews.push_back(view);
    }
    // The index is valid in both lists: they start from the same length, and each view that is
    // kept removes one entry from unshown. Leftover nulls empty their views.
    for (size_t i = 0; i < freeViews.size(); ++i) freeViews[i]->SetData(unshown[i]);
}

PetQuestModel* PetQuestController::QuestByView(int index) const {
    return HasIndex(_questsViews, index) ? _questsViews[index]->Model() : nullptr;
}

std::string PetQuestController::GetQuestIdByView(int index) const {
    return HasQuestByView(index) ? _questsViews[index]->GetQuestId() : "";
}

void PetQuestController::CompleteQuestByView(int index) {
    if (PetQuestModel* model = QuestByView(index)) CompleteQuest(*model);
}

void PetQuestController::CompleteQuest(PetQuestModel& model) {
    const PetQuestModels* open = _petsQuestsSource->TryGetQuestsForPet(model.PetID);
    // Asks the source and not CurrentQuests, which is cut to the row's length and may belong to
    // another pet by now.
    if (open && Contains(*open, &model)) _questsManager->TryCompleteQuest(*model.Quest, "PetScene");
}

DESCRIBE(PetQuestController) {
    type.Field("_demandView", &PetQuestController::_demandView)
        .Field("_questsViews", &PetQuestController::_questsViews);
}

}  // namespace Fernhollow
