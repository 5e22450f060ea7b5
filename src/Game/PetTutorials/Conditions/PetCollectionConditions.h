#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class PetsCustomizationsManager;
class PrestigeRewardsManager;

/// True once the player has collected at least so many pets.
class PetsInCollectionCountCondition final : public ConditionBehaviour {
public:
    explicit PetsInCollectionCountCondition(PetsCustomizationsManager& collection) : _collection(collection) {}

    bool Check() const override;

private:
    PetsCustomizationsManager& _collection;
};

class PetsInCollectionCountConditionSettings final : public ConditionSettingsFor<PetsInCollectionCountCondition> {
public:
    int TargetCount = 0;
};

/// True while the player owns nothing that a pet could wear.
class NotHaveCustomizationsCondition final : public ConditionBehaviour {
public:
    explicit NotHaveCustomizationsCondition(PetsCustomizationsManager& collection) : _collection(collection) {}

    bool Check() const override;

private:
    PetsCustomizationsManager& _collection;
};

class NotHaveCustomizationsConditionSettings final : public ConditionSettingsFor<NotHaveCustomizationsCondition> {};

/// True while a prestige reward waits.
class HasPrestigeRewardCondition final : public ConditionBehaviour {
public:
    explicit HasPrestigeRewardCondition(PrestigeRewardsManager& rewards) : _rewards(rewards) {}

    bool Check() const override;

private:
    PrestigeRewardsManager& _rewards;
};

class HasPrestigeRewardConditionSettings final : public ConditionSettingsFor<HasPrestigeRewardCondition> {};

}  // namespace Fernhollow
