/*
 * Declares a reward that names a quest chain, the form in which it is saved, and the handler that
 * passes the chain's ID to the pool when the reward is given.
 */
#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class BrookQuestPool;

class BrookQuestPoolElementSave final : public QuestElementSave {
public:
    std::string QuestChainID;

    // The reverse of BrookQuestPoolElement::Save: makes a new element and fills it from this save.
    Ref<QuestElement> LoadToInstance() const override;
};

/// An unseen reward: a chain of orders for the pool.
class BrookQuestPoolElement final : public QuestElement {
public:
    IDBinding QuestChainID;

    bool HideReward() const override { return true; }
    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

class BrookQuestPoolResourcesHandler final : public RewardOnlyHandler {
public:
    explicit BrookQuestPoolResourcesHandler(BrookQuestPool& questPool) : _questPool(questPool) {}

    const Type& ElementType() const override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;

private:
    // Held by reference, so the pool has to outlive the handler.
    BrookQuestPool& _questPool;
};

}  // namespace Fernhollow
