#pragma once

#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class SlotsManager;

/// Lets a room be a reward.
class SlotQuestResourceHandler final : public RewardOnlyHandler {
public:
    explicit SlotQuestResourceHandler(SlotsManager& slotsManager) : _slotsManager(slotsManager) {}

    const Type& ElementType() const override;
    /// False for what `GiveResource` would refuse, so that nothing is charged for it.
    bool CanGiveResource(QuestElement& element) override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;

private:
    SlotsManager& _slotsManager;
};

/// Lets a room's levels be a reward.
class SlotLevelQuestHandler final : public RewardOnlyHandler {
public:
    explicit SlotLevelQuestHandler(SlotsManager& slotsManager) : _slotsManager(slotsManager) {}

    const Type& ElementType() const override;
    /// Only for a room above level 0. The exchange asks the list form, so a first level can still be bought.
    bool CanGiveResource(QuestElement& element) override;
    bool CanGiveResources(const QuestElements&) override { return true; }
    bool GiveResource(QuestElement& element, const std::string& reason) override;

private:
    SlotsManager& _slotsManager;
};

}  // namespace Fernhollow
