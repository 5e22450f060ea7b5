/*
 * Declares a quest source that is built from two others and keeps no state of its own, so it can
 * stand wherever an `IQuestSource` is expected.
 */
#pragma once

#include "Submodule/Pets.Quests/Sources/IQuestSource.h"

namespace Fernhollow {

class QuestGenerator;
class StartedQuestsSource;

/// The scripted wishes while they last, and generated ones after that.
class QuestGeneratorWithStartedChains final : public IQuestSource {
public:
    QuestGeneratorWithStartedChains(StartedQuestsSource& startedQuestsSource, QuestGenerator& questGenerator)
        : _startedQuestsSource(startedQuestsSource), _questGenerator(questGenerator) {}

    Ref<Quest> TryGetQuest(const std::string& petID, const QuestList& activeQuests, const QuestList& currentPetQuests,
                           const std::vector<std::string>& demandBlacklist) override;

private:
    // Both are held by reference and must outlive this object.
    StartedQuestsSource& _startedQuestsSource;
    QuestGenerator& _questGenerator;
};

}  // namespace Fernhollow
