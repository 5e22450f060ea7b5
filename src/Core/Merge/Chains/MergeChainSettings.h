#pragma once

#include "Core/Merge/Chains/MergeChainType.h"
#include "General/Entities/EntityBehaviour.h"
#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

// The entries of `MergeChainModel::settings`.

class MergeChainTypeSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override { return nullptr; }
    std::optional<SettingsExclusiveGroup> ExclusiveGroup() const override { return SettingsExclusiveGroup(); }

    MultiEnum MergeChainType = Fernhollow::MergeChainType::DEFAULT;
    /// Whether the chain is listed among the places that an item comes from.
    bool ShowInSources = true;
};

/// How a chain is weighed by generated quests and by the shop.
class QuestMergeChainModelSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsExclusiveGroup> ExclusiveGroup() const override { return SettingsExclusiveGroup(); }

    float DifficultCoefficient = 0;
    int ItemShopWeight = 0;
};

class QuestMergeChainModelBehaviour final : public EntityBehaviour {
public:
    explicit QuestMergeChainModelBehaviour(QuestMergeChainModelSettings& weights) : settings(weights) {}

    const Ref<QuestMergeChainModelSettings> settings;
};

class MergeChainItemShopWeight final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override { return nullptr; }
    std::optional<SettingsExclusiveGroup> ExclusiveGroup() const override { return SettingsExclusiveGroup(); }

    int Weight = 0;
};

}  // namespace Fernhollow
