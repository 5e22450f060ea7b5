#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/QuestElement.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class PetsCustomizationsManager;
class PetsQuestsSource;
class PetsViewMediator;
class PrestigeRewardsManager;
class SlotsManager;

/// Gives the player a pet for nothing, unless they have it.
class AddPetActivity final : public TutorialActivityBehaviour {
public:
    AddPetActivity(PetsViewMediator& mediator, PetsCustomizationsManager& collection)
        : _mediator(mediator), _collection(collection) {}

private:
    void Start() override;

    PetsViewMediator& _mediator;
    PetsCustomizationsManager& _collection;
};

class AddPetActivitySettings final : public ActivitySettingsFor<AddPetActivity> {
public:
    IDBinding PetID;
};

/// Gives the player a room, unless they have it.
class AddSlotActivity final : public TutorialActivityBehaviour {
public:
    explicit AddSlotActivity(SlotsManager& rooms) : _rooms(rooms) {}

private:
    void Start() override;

    SlotsManager& _rooms;
};

class AddSlotActivitySettings final : public ActivitySettingsFor<AddSlotActivity> {
public:
    IDBinding SlotID;
};

/// Has a pet's first wish ask for other things.
class ChangePetQuestActivity final : public TutorialActivityBehaviour {
public:
    explicit ChangePetQuestActivity(PetsQuestsSource& wishes) : _wishes(wishes) {}

private:
    void Start() override;

    PetsQuestsSource& _wishes;
};

class ChangePetQuestActivitySettings final : public ActivitySettingsFor<ChangePetQuestActivity> {
public:
    IDBinding PetID;
    QuestElements QuestItems;
};

/// Leaves just so many prestige rewards waiting.
class SetPrestigeRewardsActivity final : public TutorialActivityBehaviour {
public:
    explicit SetPrestigeRewardsActivity(PrestigeRewardsManager& rewards) : _rewards(rewards) {}

private:
    void Start() override;

    PrestigeRewardsManager& _rewards;
};

class SetPrestigeRewardsActivitySettings final : public ActivitySettingsFor<SetPrestigeRewardsActivity> {
public:
    int MaxCount = 0;
};

}  // namespace Fernhollow
