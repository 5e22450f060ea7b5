/*
 * A condition that keeps only a reference to the inbox queue, which must outlive it, and takes the
 * wanted ID from its settings, so a check sees the queue as it is then.
 */
#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class RewardsQueueManager;

/// True while a certain item waits in the inbox.
class HasItemInInboxCondition final : public ConditionBehaviour {
public:
    explicit HasItemInInboxCondition(RewardsQueueManager& inbox) : _inbox(inbox) {}

    bool Check() const override;

private:
    RewardsQueueManager& _inbox;
};

class HasItemInInboxConditionSettings final : public ConditionSettingsFor<HasItemInInboxCondition> {
public:
    IDBinding ItemID;
};

}  // namespace Fernhollow
