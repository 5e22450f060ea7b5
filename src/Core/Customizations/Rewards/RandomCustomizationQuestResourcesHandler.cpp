/*
 * Opens random rewards for the exchange. Each copy is drawn from its preset, passed through the
 * duster, and handed back to the exchange manager as ordinary items, crystals or other rewards.
 */
#include "Core/Customizations/Rewards/RandomCustomizationQuestResourcesHandler.h"

#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/Rewards/CustomizationRandomRewardsManager.h"
#include "Core/Customizations/Rewards/ItemsDuster.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"

namespace Fernhollow {

const Type& RandomCustomizationQuestResourcesHandler::ElementType() const {
    return TypeOf<RandomCustomizationQuestElement>();
}

bool RandomCustomizationQuestResourcesHandler::GiveResource(QuestElement& element, const std::string& reason) {
    const auto* surprise = element.As<RandomCustomizationQuestElement>();
    if (!surprise) return false;
    for (int i = 0; i < surprise->amount; ++i) {
        // One opening is given out before the next is drawn, so the next dusting can take the
        // items just received into account.
        for (const DustedReward& reward : _duster.DustingItems(_randomRewards.GetRewards(surprise->presetID))) {
            _exchangeManager.TryGiveResource(*reward.rewardAfterDusting, reason);
        }
    }
    return true;
}

DESCRIBE(RandomCustomizationQuestResourcesHandler) {}

}  // namespace Fernhollow
