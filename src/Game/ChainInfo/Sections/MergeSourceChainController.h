#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

class InventoryModel;
class MergeAdditionalGeneratorInfoView;
class MergeCoreManager;
class QuestHelper;
class RewardsQueueManager;

/// Says where an item comes from: the best generator of it that the player owns, or else one to look out for.
class MergeSourceChainController final : public MergeChainControllerBase {
public:
    Weak<Image> Icon;
    Weak<Button> InfoButton;
    Weak<MergeAdditionalGeneratorInfoView> InfoView;

private:
    friend Description<MergeSourceChainController>;

    void WhenWoken() override;
    void SetupMainContent(const Models&) override {}
    Models GetMainContentItems() const override { return {}; }
    Models GetSecondContentItems() const override;
    void SetupSecondContent(const Models& sources) override;
    void HandleInfoClick();

    Models Candidates() const;
    /// Those that are on the board, in the inbox or in the bag, the highest level first.
    Models OwnedOf(Models models) const;

    Weak<MergeCoreManager> _mergeCoreManager;
    Weak<RewardsQueueManager> _rewardsQueue;
    Weak<InventoryModel> _inventoryModel;
    Weak<QuestHelper> _questHelper;
    /// The generator that makes the source; empty when there is none.
    std::string _additionalGeneratorID;
};

}  // namespace Fernhollow
