#pragma once

#include <string>

#include "Submodule/Brook.Quests/Data/BrookQuestData.h"
#include "Submodule/Brook.Quests/Generator/Triggers/IQuestGeneratorTrigger.h"

namespace Fernhollow {

class QuestsManager;

/// Fires when an order of one type is completed.
class OnQuestCompleted final : public IQuestGeneratorTrigger {
public:
    void Construct(QuestsManager& questsManager);
    void Init() override;
    void Dispose() override;

    Fernhollow::QuestType QuestType = Fernhollow::QuestType::Predefined;
    /// An empty one matches any order. Generated orders carry no bucket.
    std::string BucketID;
    std::string GroupID;

private:
    void HandleQuestComplete(Quest& quest);

    Weak<QuestsManager> _questsManager;
};

}  // namespace Fernhollow
