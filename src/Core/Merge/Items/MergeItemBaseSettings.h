#pragma once

#include "General/Entities/EntityModel.h"
#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

class MergeChainModel;
class QuestElement;

/// What makes a model a board item: its place in a chain, its prices, and what may be done with it.
class MergeItemBaseSettings final : public EntitySettings {
public:
    /// Throws when the model is no board item.
    static MergeItemBaseSettings& Of(const EntityModel& model);

    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsExclusiveGroup> ExclusiveGroup() const override { return SettingsExclusiveGroup(); }

    Weak<EntityModel> model;
    Weak<MergeChainModel> chain;
    /// Such an item only takes part in special merges.
    bool isMaxLevel = false;
    /// From 1.
    int itemLevel = 1;
    bool allowDrag = true;
    bool allowMerge = true;
    bool allowStore = true;
    /// Without one the player is not offered to sell the item.
    Ref<QuestElement> sellPrice;
    Ref<QuestElement> buyPrice;
    /// Roughly the energy that it takes to make one; generated quests are weighed by it.
    int EnergyCost = 0;
};

}  // namespace Fernhollow
