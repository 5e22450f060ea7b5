/*
 * Listens to the dialogs manager and reports what happens to dialogs. Views and rewards go through
 * `SendDialog`, which puts the chain and the number in front of whatever the handler adds.
 */
#include "Core/Analytics/DialogsAnalyticManager.h"

#include "Core/Dialogs/DialogsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

DialogsAnalyticManager::DialogsAnalyticManager(DialogsManager& dialogsManager) {
    Listen(dialogsManager.OnNewDialogAdded, &DialogsAnalyticManager::HandleAdded);
    Listen(dialogsManager.OnShowNewDialog, &DialogsAnalyticManager::HandleShown);
    Listen(dialogsManager.OnDialogViewed, &DialogsAnalyticManager::HandleViewed);
    Listen(dialogsManager.OnRewardGived, &DialogsAnalyticManager::HandleRewardGiven);
    Listen(dialogsManager.OnReplayDialog, &DialogsAnalyticManager::HandleReplayed);
}

void DialogsAnalyticManager::HandleViewed(const std::string& chainID, int number, int seconds) {
    SendDialog("DialogDone", chainID, number, {{"TimePlayed", seconds}});
}

void DialogsAnalyticManager::HandleRewardGiven(const std::string& chainID, int number, QuestElement& reward) {
    Parameters more;
    // Only a merge item adds a reward ID; for other rewards the event goes out with the chain and
    // the number alone.
    if (const auto* item = reward.As<MergeItemQuestElement>()) {
        const EntityModel& model = *item->entityModel;
        // A model with an empty ID is reported by its asset name instead.
        more.emplace_back("DialogRewardID", model.ID.empty() ? model.AssetName : model.ID);
    }
    SendDialog("DialogRewardGet", chainID, number, more);
}

void DialogsAnalyticManager::SendDialog(const char* name, const std::string& chainID, int number, Parameters more) {
    // `more` is the method's own copy, so inserting here leaves the caller's list as it was. A
    // view of 12 seconds is sent as chain, number, then `TimePlayed` 12.
    more.insert(more.begin(), {{"DialogChainID", chainID}, {"DialogNumber", number}});
    Send(name, more);
}

DESCRIBE(DialogsAnalyticManager) {}

}  // namespace Fernhollow
