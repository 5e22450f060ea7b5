#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Injection/Lifecycle.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"

namespace Fernhollow {

class IQuestSource;
class Pet;
class PetsManager;

using PetQuestModels = std::vector<Ref<PetQuestModel>>;

/// Keeps each pet's wishes. A granted wish is replaced, a pet that is ready to evolve has none, and an evolved one gets
/// a fresh set. The quests themselves are saved by `QuestsManager`, which has to load first.
class PetsQuestsSource final : public IInitializable, public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    static constexpr const char* CATEGORY = "Pets";

    PetsQuestsSource(QuestsManager& questsManager, PetsManager& petsManager, IQuestSource& questGenerator)
        : _questsManager(questsManager), _petsManager(petsManager), _questGenerator(questGenerator) {}

    /// Raised with the pet's ID after quests were added; losing one raises only `OnQuestDestroyed`.
    Event<const std::string&> OnQuestsChanged;
    Event<PetQuestModel&> OnQuestCompleted;
    Event<Quest&> OnQuestCreated;
    /// The model has left its pet's list by then.
    Event<PetQuestModel&> OnQuestDestroyed;

    /// Those of all pets.
    QuestList Quests() const { return _petIDByQuest.Keys(); }
    /// The live list, oldest first; null for a pet that never had a quest.
    const PetQuestModels* TryGetQuestsForPet(const std::string& petID) const { return _questsByPetID.Find(petID); }
    /// Both give null, with an error logged, for a quest that is no pet's.
    PetQuestModel* ModelByQuest(Quest& quest) const;
    Pet* PetByQuest(Quest& quest) const;

    /// Fewer are made when the source runs out.
    PetQuestModels GenerateQuests(const std::string& petID, int count);
    PetQuestModels RefreshQuests(const std::string& petID, int count);
    /// Replaces the pet's first quest by one without an ID, which asks for these and pays the same.
    void ChangeQuestForPet(const std::string& petID, QuestElements requirements);
    void DestroyAllQuests(const std::string& petID);
    void DestroyQuestsCheat(const std::string& petID) { DestroyAllQuests(petID); }

    void Initialize() override;
    void Dispose() override;
    void Load() override;
    void Save() override {}

private:
    PetQuestModel* CreateQuest(const std::string& petID);
    PetQuestModel& CreateQuest(const std::string& petID, Quest& quest);
    PetQuestModel& AddPetQuestModel(PetQuestModel& model);
    void DestroyQuest(PetQuestModel& model);

    void HandleQuestCompleted(Quest& quest);
    void HandlePetEvolved(Pet& pet);
    void HandlePetReadyToEvolution(Pet& pet);
    Task<> ClearIfStillComplete(std::string petID);

    QuestsManager& _questsManager;
    PetsManager& _petsManager;
    IQuestSource& _questGenerator;
    OrderedMap<std::string, PetQuestModels> _questsByPetID;
    OrderedMap<Ref<Quest>, std::string> _petIDByQuest;
};

}  // namespace Fernhollow
