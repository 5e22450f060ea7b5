/*
 * Sends one `EnergyRefill` event for each energy purchase, with its step, its price in crystals
 * and whether a tap on an item generator led to it.
 */
#include "Game/Analytics/EnergyAnalyticManager.h"

#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

EnergyAnalyticManager::EnergyAnalyticManager(BuyEnergyManager& buyEnergyManager) {
    Listen(buyEnergyManager.OnEnergyBought, &EnergyAnalyticManager::HandleEnergyBought);
}

void EnergyAnalyticManager::HandleEnergyBought(const MultiEnum& reason, Quest& exchange, int buyStep) {
    int crystals = 0;
    for (QuestElement* requirement : exchange.requirements) {
        const auto* price = Cast<ResourceQuestElement>(requirement);
        // Crystals are added up and other requirements left out, so 10 and 5 crystals beside some
        // coins send 15, and a purchase without crystals sends 0.
        if (price && price->type == GameResourceType::Crystals) crystals += price->amount;
    }
    const bool suggested = reason == NotEnoughEnergyCallReason::ItemGeneratorTap;
    Send("EnergyRefill", {{"Count", buyStep}, {"Price", crystals}, {"Suggested", suggested}});
}

DESCRIBE(EnergyAnalyticManager) {}

}  // namespace Fernhollow
