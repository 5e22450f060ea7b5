/*
 * Pays out what a pet owes and holds back the caller's action until the rewards manager raises
 * OnRewardGived. Execute leaves the choice of rewards to Pay and queues the action only when Pay
 * reports success.
 */
#include "Game/Pets/Rewards/GivePetRewardsCommand.h"

#include "Core/Pets/ObjectSource.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Rewards/DelayedRewardsManager.h"
#include "Game/Rewards/RewardsManager.h"

namespace Fernhollow {

GivePetRewardsCommandHandler::GivePetRewardsCommandHandler(PetsManager& petsManager, RewardsManager& rewardsManager,
                                                           DelayedRewardsManager& delayedRewardsManager)
    : _petsManager(petsManager), _rewardsManager(rewardsManager), _delayedRewardsManager(delayedRewardsManager) {
    rewardsManager.OnRewardGived.Add(this, &GivePetRewardsCommandHandler::RunPendingActions);
}

const Type& GivePetRewardsCommandHandler::CommandType() const {
    return TypeOf<GivePetRewardsCommand>();
}

void GivePetRewardsCommandHandler::Execute(ICommand<>& command) {
    const auto& request = dynamic_cast<GivePetRewardsCommand&>(command);
    // When nothing was paid, the action is dropped and never called.
    if (Pay(request.PetID) && request.Action) _pendingActions.push_back(request.Action);
}

bool GivePetRewardsCommandHandler::Pay(const std::string& petID) {
    Pet* pet = _petsManager.GetPetByID(petID);
    if (!pet) return false;
    // Ready gifts come first and end the call; any delayed rewards wait for another command.
    if (pet->IsReadyToGetReward()) {
        _petsManager.GetRewards(*pet);
        return true;
    }
    if (!_delayedRewardsManager.HaveRewards(petID)) return false;
    // A copy, so the rewards being given do not hang on the manager's list, which is removed
    // below.
    const QuestElements rewards = *_delayedRewardsManager.GetRewards(petID);
    _rewardsManager.GiveRewards(rewards, Value(ObjectSource::EvolutionReward).ToString(), pet->IsGrown());
    _delayedRewardsManager.RemoveRewards(petID);
    // Also reached with an empty list, which therefore counts as paid.
    return true;
}

void GivePetRewardsCommandHandler::RunPendingActions() {
    // The queue is emptied before the first action runs, so an action that sends a new command
    // adds to the next round and not to the list being walked.
    for (const auto& action : std::exchange(_pendingActions, {})) action();
}

DESCRIBE(GivePetRewardsCommandHandler) {}

}  // namespace Fernhollow
