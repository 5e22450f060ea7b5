/*
 * Keeps two lookups in step: the quest models of each pet, and the pet ID of each quest. Quests
 * enter through `CreateQuest`, which also hands them to the `QuestsManager`, or through `Load`,
 * which rebuilds the models of quests the manager already has; they leave through `DestroyQuest`.
 * Events drive the rest: a completed quest is removed and replaced, and an evolved pet has its set
 * renewed. `Initialize` has to run before those events arrive here, and `Dispose` undoes it.
 */
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Data/PetQuestData.h"
#include "Submodule/Pets.Quests/Sources/IQuestSource.h"

namespace Fernhollow {

namespace {

// Ascending and stable: amounts of 5, 2, 5 become 2, 5, 5, and the two fives keep their order.
void SortByAmount(QuestElements& elements) {
    std::ranges::stable_sort(elements, {}, &QuestElement::amount);
}

}  // namespace

PetQuestModel* PetsQuestsSource::ModelByQuest(Quest& quest) const {
    const Pet* pet = PetByQuest(quest);
    if (!pet) return nullptr;
    const PetQuestModels* models = TryGetQuestsForPet(pet->ID());
    if (!models) {
        Log::Error("Cant find quest models for pet id " + pet->ID());
        return nullptr;
    }
    for (const auto& model : *models) {
        // Compared by identity, since a quest made by `ChangeQuestForPet` has no ID to go by.
        if (model->Quest == &quest) return model;
    }
    Log::Error("Cant find quest model for pet id " + pet->ID());
    return nullptr;
}

Pet* PetsQuestsSource::PetByQuest(Quest& quest) const {
    if (const std::string* petID = _petIDByQuest.Find(quest)) return _petsManager.GetPetByID(*petID);
    Log::Error("Cant find pet id for quest");
    return nullptr;
}

// Each pass gathers the pet's current quests anew, so a quest made in one pass is known to the
// next. A pass that yields none is skipped: a count of 3 with one failure gives 2 models. The
// event is raised once, even when nothing was made.
PetQuestModels PetsQuestsSource::GenerateQuests(const std::string& petID, int count) {
    PetQuestModels created;
    for (int i = 0; i < count; ++i) {
        PetQuestModel* model = CreateQuest(petID);
        if (!model) continue;
        SortByAmount(model->Quest->requirements);
        created.emplace_back(model);
    }
    OnQuestsChanged(petID);
    return created;
}

PetQuestModels PetsQuestsSource::RefreshQuests(const std::string& petID, int count) {
    DestroyAllQuests(petID);
    return GenerateQuests(petID, count);
}

void PetsQuestsSource::ChangeQuestForPet(const std::string& petID, QuestElements requirements) {
    const PetQuestModels* models = TryGetQuestsForPet(petID);
    if (!models || models->empty()) return;
    PetQuestModel& first = *models->front();
    DestroyQuest(first);

    const auto quest = New<Quest>();
    SortByAmount(requirements);
    quest->requirements = std::move(requirements);
    quest->rewards = first.Rewards();
    // The new quest joins the end of the list: A, B, C becomes B, C, new.
    CreateQuest(petID, *quest);
    OnQuestsChanged(petID);
}

void PetsQuestsSource::DestroyAllQuests(const std::string& petID) {
    for (const auto& model : _questsByPetID.ValueOr(petID)) DestroyQuest(*model);
}

void PetsQuestsSource::Initialize() {
    _questsManager.OnQuestComplete.Add(this, &PetsQuestsSource::HandleQuestCompleted);
    _petsManager.OnPetEvolved.Add(this, &PetsQuestsSource::HandlePetEvolved);
    _petsManager.OnPetReadyToEvolution.Add(this, &PetsQuestsSource::HandlePetReadyToEvolution);
}

void PetsQuestsSource::Dispose() {
    _questsManager.OnQuestComplete.Remove(this, &PetsQuestsSource::HandleQuestCompleted);
    _petsManager.OnPetEvolved.Remove(this, &PetsQuestsSource::HandlePetEvolved);
    _petsManager.OnPetReadyToEvolution.Remove(this, &PetsQuestsSource::HandlePetReadyToEvolution);
}

void PetsQuestsSource::Load() {
    const QuestList* quests = _questsManager.GetActiveQuests(CATEGORY);
    if (!quests) return;
    for (const auto& quest : *quests) {
        // Goes straight into the lookups, as the manager already holds these quests: no creation
        // event, nothing marked dirty. Quests with other data are passed over.
        if (const auto* data = Cast<PetQuestData>(quest->Data))
            AddPetQuestModel(*New<PetQuestModel>(data->PetID, *quest));
    }
}

PetQuestModel* PetsQuestsSource::CreateQuest(const std::string& petID) {
    QuestList currentPetQuests;
    for (const auto& model : _questsByPetID.ValueOr(petID)) currentPetQuests.push_back(model->Quest);
    // Each pet wishes for itself: the other pets' open wishes are not held against it.
    const Ref<Quest> quest = _questGenerator.TryGetQuest(petID, QuestList{}, currentPetQuests, {});
    return quest ? &CreateQuest(petID, *quest) : nullptr;
}

PetQuestModel& PetsQuestsSource::CreateQuest(const std::string& petID, Quest& quest) {
    // The pet's ID travels with the quest as its data; `Load` finds the owner by it.
    const auto data = New<PetQuestData>();
    data->ID = quest.ID;
    data->PetID = petID;
    quest.Category = CATEGORY;
    quest.SetData(*data);

    // The lookups are filled before the manager and the listeners get the quest, so `ModelByQuest`
    // already finds it in their handlers.
    PetQuestModel& model = AddPetQuestModel(*New<PetQuestModel>(petID, quest));
    _questsManager.AddQuest(quest);
    OnQuestCreated(quest);
    SetDirty(true);
    return model;
}

PetQuestModel& PetsQuestsSource::AddPetQuestModel(PetQuestModel& model) {
    _questsByPetID[model.PetID].emplace_back(model);
    _petIDByQuest[model.Quest] = model.PetID;
    return model;
}

void PetsQuestsSource::DestroyQuest(PetQuestModel& model) {
    // Removal from this lookup doubles as the check, so a second call for the same quest changes
    // nothing and raises no event.
    if (!_petIDByQuest.Remove(model.Quest)) return;
    RemoveFirst(_questsByPetID[model.PetID], &model);
    _questsManager.RemoveQuest(*model.Quest);
    SetDirty(true);
    OnQuestDestroyed(model);
}

void PetsQuestsSource::HandleQuestCompleted(Quest& quest) {
    PetQuestModel* model = ModelByQuest(quest);
    if (!model) return;
    // Comes before the replacement is generated, so that the finished quest no longer counts among
    // the pet's current ones.
    DestroyQuest(*model);
    OnQuestCompleted(*model);

    const Pet* pet = _petsManager.GetPetByID(model->PetID);
    if (!pet) return;
    if (pet->Evolution().IsMaxProgressReached()) return DestroyAllQuests(pet->ID());
    GenerateQuests(pet->ID(), 1);
}

void PetsQuestsSource::HandlePetEvolved(Pet& pet) {
    RefreshQuests(pet.ID(), pet.Evolution().MaxQuestsCount());
}

void PetsQuestsSource::HandlePetReadyToEvolution(Pet& pet) {
    ClearIfStillComplete(pet.ID());
}

/// Waits, so that the other listeners still see the quests. The pet may evolve meanwhile.
Task<> PetsQuestsSource::ClearIfStillComplete(std::string petID) {
    // The ID is a by-value parameter, so it stays alive across the wait.
    co_await NextFrame();
    const Pet* pet = _petsManager.GetPetByID(petID);
    if (pet && pet->Evolution().IsMaxProgressReached()) DestroyAllQuests(petID);
}

DESCRIBE(PetsQuestsSource) {}

}  // namespace Fernhollow
