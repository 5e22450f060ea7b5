#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class Pet;
class PetDemandBarView;
class PetQuestModel;
class PetQuestView;
class PetsQuestsSource;
class QuestsManager;

/// A pet's first need and its wishes. A wish keeps its place in the row for as long as it lasts.
class PetQuestController final : public Component {
public:
    void Construct(PetsQuestsSource& petsQuestsSource, QuestsManager& questsManager);

    void SetData(Pet* pet);

    /// Null for an empty place, and for one that the row lacks.
    PetQuestModel* QuestByView(int index) const;
    bool HasQuestByView(int index) const { return QuestByView(index) != nullptr; }
    std::string GetQuestIdByView(int index) const;
    void CompleteQuestByView(int index);
    /// Does nothing unless the wish is still open, whichever pet is shown by now.
    void CompleteQuest(PetQuestModel& model);

    /// One entry for each place: the pet's oldest wishes, and null where it has no more.
    std::vector<Ref<PetQuestModel>> CurrentQuests;
    Event<> OnPetChanged;

private:
    friend Description<PetQuestController>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleOnQuestDestroyed(PetQuestModel& model);
    void UpdateQuests(const std::string& petID);
    void UpdateDemand();

    Weak<PetDemandBarView> _demandView;
    std::vector<Weak<PetQuestView>> _questsViews;

    Weak<PetsQuestsSource> _petsQuestsSource;
    Weak<QuestsManager> _questsManager;
    Ref<Pet> _pet;
};

}  // namespace Fernhollow
