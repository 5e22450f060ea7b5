#pragma once

#include <optional>
#include <string>

#include "General/Quests/Quest.h"

namespace Fernhollow {

/// A pet's wish as screens, effects and analytics see it. It changes only when it becomes ready or stops being so.
class PetQuestModel final : public BaseModel {
public:
    PetQuestModel(std::string petId, Fernhollow::Quest& quest);
    void Dispose() override;

    /// That of the quest's payload.
    const std::string& ID() const;
    const QuestElements& Requires() const { return Quest->requirements; }
    const QuestElements& Rewards() const { return Quest->rewards; }
    /// Whether views offer to complete it for free. That is for an editor, and the game has none.
    bool CheatEnabled() const { return false; }

    // Each of these texts is worked out when it is first read, and then stays.
    /// The first need that it pays; empty when it pays none.
    const std::string& MainDemandID() const;
    const std::string& TotalReward() const;
    const std::string& EvolutionPointsReward() const;
    /// The names of the required items, parted by commas.
    const std::string& RequiresItems() const;

    Ref<Fernhollow::Quest> Quest;
    std::string PetID;
    bool CanBeComplete;

private:
    void Refresh();

    mutable std::optional<std::string> _mainDemandID;
    mutable std::optional<std::string> _totalReward;
    mutable std::optional<std::string> _evolutionPointsReward;
    mutable std::optional<std::string> _requiresItems;
};

}  // namespace Fernhollow
