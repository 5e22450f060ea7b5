#pragma once

#include "General/Quests/Quest.h"

namespace Fernhollow {

/// Hands out orders one at a time.
class IBrookQuestSource : public virtual Object {
public:
    /// The authored quest itself, or null when there is nothing to give.
    virtual Quest* TryGetQuest() = 0;
};

}  // namespace Fernhollow
