#pragma once

#include <string>
#include <vector>

#include "General/Quests/IQuestData.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

struct QuestSave {
    std::string ID;
    std::string Category;
    Ref<QuestDataSave> Data;
    std::vector<Ref<QuestElementSave>> Requires;
    std::vector<Ref<QuestElementSave>> Rewards;
};

/// What is asked for and what is given in return: a villager's order, a building step, or simply a purchase.
class Quest : public BaseModel {
public:
    std::string ID;
    /// The group that `QuestsManager` files it under.
    std::string Category;
    Ref<IQuestData> Data;
    /// Content and bindings call this "requires".
    QuestElements requirements;
    QuestElements rewards;
    /// The result of the latest completion test. It stays false until `Init`.
    bool CanBeComplete = false;

    Event<Quest&> OnShow;
    Event<Quest&> OnQuestChanged;
    Event<Quest&> OnComplete;
    Event<Quest&> OnTryComplete;
    /// Raised whenever `CanBeComplete` flips, in either direction.
    Event<Quest&> OnReadyToComplete;

    /// Starts following the payload and the requirements, and runs the completion test. Harmless to repeat.
    void Init();
    void SetData(IQuestData& data);
    /// The completion test.
    void RefreshRequirements();

    void InvokeQuestChanges();
    void InvokeShow() { OnShow(*this); }
    void InvokeTryComplete() { OnTryComplete(*this); }
    void InvokeComplete() { OnComplete(*this); }

    QuestElement* GetFirstRequire() const { return HasRequires() ? requirements.front().Get() : nullptr; }
    QuestElement* GetFirstReward() const { return rewards.empty() ? nullptr : rewards.front().Get(); }
    bool HasRequires() const { return !requirements.empty(); }
    /// The mean progress of the requirements: NaN when there are none.
    float Progress() const;

    QuestSave Save() const;
    /// Subscribes to nothing; `Init` does that. Throws when a part of the record cannot be rebuilt.
    void Load(const QuestSave& save);
};

}  // namespace Fernhollow
