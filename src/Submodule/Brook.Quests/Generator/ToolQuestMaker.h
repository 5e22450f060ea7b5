#pragma once

#include "Submodule/Brook.Quests/Generator/RequirementsDraw.h"

namespace Fernhollow {

/// One attempt at a tool order. Its groups take turns, so that every kind of tool keeps coming.
class ToolQuestMaker {
public:
    ToolQuestMaker(const RequirementsDraw& draw, QuestsGeneratorSave& save) : _draw(draw), _save(save) {}

    /// Null when the board has its fill of them, or nothing can be drawn.
    Ref<Quest> TryMake();

private:
    using Group = QuestGeneratorInstrumentsGroupSettings;

    const Group* DrawGroup();
    QuestElements DrawRewards(const Group& group, const Quest& quest);
    void RecordUse(const Group& group);
    void ShortenRests();

    const RequirementsDraw& _draw;
    QuestsGeneratorSave& _save;
};

}  // namespace Fernhollow
