#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// What the game at large wants to hear about quests.
class IQuestMediator : public virtual Object {
public:
    /// A quest became ready, or stopped being ready.
    virtual void QuestReadyToComplete() = 0;
    virtual void QuestComplete() = 0;
};

}  // namespace Fernhollow
