#pragma once

#include "Engine/Object/OrderedSet.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"

namespace Fernhollow {

/// Keeps the required IDs in the order in which they were first asked for.
class QuestRequirementsHolder final : public IQuestRequirementsHolder {
public:
    void SetRequiredByQuest(const std::string& id, bool value) override;
    bool IsRequiredByQuest(const std::string& id) const override { return _requirements.Contains(id); }
    const std::vector<std::string>& GetRequirements() const override { return _requirements.Items(); }

private:
    OrderedSet<std::string> _requirements;
};

}  // namespace Fernhollow
