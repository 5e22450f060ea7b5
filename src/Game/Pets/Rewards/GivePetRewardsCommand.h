#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Modules/Tools/Commands/ICommandHandler.h"

namespace Fernhollow {

class DelayedRewardsManager;
class PetsManager;
class RewardsManager;

/// Has a pet pay what it has to give: its ready gifts, or else its delayed rewards.
class GivePetRewardsCommand final : public ICommand<> {
public:
    explicit GivePetRewardsCommand(std::string petID, std::function<void()> action = {})
        : PetID(std::move(petID)), Action(std::move(action)) {}

    const std::string PetID;
    /// If anything was paid, this runs when the level-up window next closes, which may be much later.
    const std::function<void()> Action;
};

class GivePetRewardsCommandHandler final : public ICommandHandler {
public:
    GivePetRewardsCommandHandler(PetsManager& petsManager, RewardsManager& rewardsManager,
                                 DelayedRewardsManager& delayedRewardsManager);

    const Type& CommandType() const override;
    void Execute(ICommand<>& command) override;

private:
    bool Pay(const std::string& petID);
    void RunPendingActions();

    PetsManager& _petsManager;
    RewardsManager& _rewardsManager;
    DelayedRewardsManager& _delayedRewardsManager;
    std::vector<std::function<void()>> _pendingActions;
};

}  // namespace Fernhollow
