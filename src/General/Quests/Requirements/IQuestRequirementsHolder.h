#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// The IDs of the items that active quests ask for, so that the board can mark them.
class IQuestRequirementsHolder : public virtual Object {
public:
    virtual void SetRequiredByQuest(const std::string& id, bool value) = 0;
    virtual bool IsRequiredByQuest(const std::string& id) const = 0;
    /// The live list, without duplicates.
    virtual const std::vector<std::string>& GetRequirements() const = 0;
};

}  // namespace Fernhollow
