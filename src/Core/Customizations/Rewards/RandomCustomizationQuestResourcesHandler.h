#pragma once

#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class CustomizationRandomRewardsManager;
class ExchangeManager;
class ItemsDuster;

/// Opens a surprise reward for the exchange: new items are given, and the others become crystals.
class RandomCustomizationQuestResourcesHandler final : public RewardOnlyHandler {
public:
    RandomCustomizationQuestResourcesHandler(CustomizationRandomRewardsManager& randomRewards, ItemsDuster& duster,
                                             ExchangeManager& exchangeManager)
        : _randomRewards(randomRewards), _duster(duster), _exchangeManager(exchangeManager) {}

    const Type& ElementType() const override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;

private:
    CustomizationRandomRewardsManager& _randomRewards;
    ItemsDuster& _duster;
    ExchangeManager& _exchangeManager;
};

}  // namespace Fernhollow
