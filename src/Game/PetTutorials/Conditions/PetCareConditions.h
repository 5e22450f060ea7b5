#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class PetsQuestsSource;

/// True while the pet has this wish and the player can grant it.
class PetQuestReadyCondition final : public ConditionBehaviour {
public:
    explicit PetQuestReadyCondition(PetsQuestsSource& wishes) : _wishes(wishes) {}

    bool Check() const override;

private:
    PetsQuestsSource& _wishes;
};

class PetQuestReadyConditionSettings final : public ConditionSettingsFor<PetQuestReadyCondition> {
public:
    IDBinding PetID;
    std::string QuestID;
};

/// Never true: it keeps a chain or a step from starting.
class NoInteractionCondition final : public ConditionBehaviour {
public:
    bool Check() const override;
};

class NoInteractionConditionSettings final : public ConditionSettingsFor<NoInteractionCondition> {
public:
    IDBinding PetID;
};

}  // namespace Fernhollow
