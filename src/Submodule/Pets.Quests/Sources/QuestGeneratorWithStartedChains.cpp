/*
 * Chains two quest sources: the started quests are asked first, and the generator only when they
 * return none.
 */
#include "Submodule/Pets.Quests/Sources/QuestGeneratorWithStartedChains.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Generator/QuestGenerator.h"
#include "Submodule/Pets.Quests/Sources/StartedQuestsSource.h"

namespace Fernhollow {

Ref<Quest> QuestGeneratorWithStartedChains::TryGetQuest(const std::string& petID, const QuestList& activeQuests,
                                                        const QuestList& currentPetQuests,
                                                        const std::vector<std::string>& demandBlacklist) {
    // More than a query: the started source records the quest as given, so a result must be passed
    // on, or that quest is lost.
    if (auto quest = _startedQuestsSource.TryGetQuest(petID, activeQuests, currentPetQuests, demandBlacklist))
        return quest;
    return _questGenerator.TryGetQuest(petID, activeQuests, currentPetQuests, demandBlacklist);
}

DESCRIBE(QuestGeneratorWithStartedChains) {}

}  // namespace Fernhollow
