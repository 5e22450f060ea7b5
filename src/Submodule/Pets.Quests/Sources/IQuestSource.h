#pragma once

#include <string>
#include <vector>

#include "General/Quests/QuestsManager.h"

namespace Fernhollow {

/// Where the pets' wishes come from.
class IQuestSource : public virtual Object {
public:
    /// A quest with its ID, requirements and rewards, or none. `activeQuests` are those of all pets; the demands of
    /// the blacklist are not to be its main reward.
    virtual Ref<Quest> TryGetQuest(const std::string& petID, const QuestList& activeQuests,
                                   const QuestList& currentPetQuests,
                                   const std::vector<std::string>& demandBlacklist) = 0;
};

}  // namespace Fernhollow
