/*
 * Puts the game into the state that a tutorial needs: a pet, a room, a wish or a number of
 * rewards. Each activity does its work in Start through one manager, holds no state between runs
 * and subscribes to nothing, so there is no End to undo it.
 */
#include "Game/PetTutorials/Activities/PetSetupActivities.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"

namespace Fernhollow {

void AddPetActivity::Start() {
    const std::string& petID = GetSettings<AddPetActivitySettings>()->PetID;
    // A pet already in the collection is left alone, which lets the step run again without harm.
    if (_collection.FindData(petID)) return;
    // Goes through the normal purchase at a price of 0 coins, so the pet arrives the same way as a
    // bought one.
    _mediator.TryBuyPet({petID, New<ResourceQuestElement>(GameResourceType::Coins, 0)});
}

void AddSlotActivity::Start() {
    _rooms.AddSlot(GetSettings<AddSlotActivitySettings>()->SlotID);
}

void ChangePetQuestActivity::Start() {
    const auto settings = GetSettings<ChangePetQuestActivitySettings>();
    // The board knows its items by the registered models, not by copies of them.
    for (const auto& element : settings->QuestItems) {
        auto* item = Cast<MergeItemQuestElement>(element);
        // Looked up by AssetName, so each merge item must come with a model whose name is
        // registered. Elements of other kinds pass unchanged. The swap is made in the settings'
        // own elements, before they are handed on.
        if (item) item->entityModel = EntityModel::ByName().At(item->entityModel->AssetName);
    }
    _wishes.ChangeQuestForPet(settings->PetID, settings->QuestItems);
}

void SetPrestigeRewardsActivity::Start() {
    _rewards.SetRewards(GetSettings<SetPrestigeRewardsActivitySettings>()->MaxCount);
}

DESCRIBE(AddPetActivity) {}
DESCRIBE(AddPetActivitySettings) {
    type.Field("PetID", &AddPetActivitySettings::PetID);
}

DESCRIBE(AddSlotActivity) {}
DESCRIBE(AddSlotActivitySettings) {
    type.Field("SlotID", &AddSlotActivitySettings::SlotID);
}

DESCRIBE(ChangePetQuestActivity) {}
DESCRIBE(ChangePetQuestActivitySettings) {
    type.Field("PetID", &ChangePetQuestActivitySettings::PetID)
        .Field("QuestItems", &ChangePetQuestActivitySettings::QuestItems);
}

DESCRIBE(SetPrestigeRewardsActivity) {}
DESCRIBE(SetPrestigeRewardsActivitySettings) {
    type.Field("MaxCount", &SetPrestigeRewardsActivitySettings::MaxCount);
}

}  // namespace Fernhollow
