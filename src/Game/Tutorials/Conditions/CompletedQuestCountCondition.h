#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class BrookQuestsManager;

/// True once the player has completed at least so many orders.
class CompletedQuestCountCondition final : public ConditionBehaviour {
public:
    explicit CompletedQuestCountCondition(BrookQuestsManager& quests) : _quests(quests) {}

    bool Check() const override;

private:
    BrookQuestsManager& _quests;
};

class CompletedQuestCountConditionSettings final : public ConditionSettingsFor<CompletedQuestCountCondition> {
public:
    int Count = 0;
};

}  // namespace Fernhollow
