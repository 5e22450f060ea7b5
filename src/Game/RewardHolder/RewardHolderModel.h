/*
 * Holds a list of rewards behind a read-only interface, so that a view can draw the list without
 * knowing where it came from.
 */
#pragma once

#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// What a row of reward icons shows.
class IRewardHolderModel : public virtual Object {
public:
    virtual const QuestElements& Rewards() const = 0;
};

class RewardHolderModel final : public IRewardHolderModel {
public:
    explicit RewardHolderModel(QuestElements rewards = {}) : _rewards(std::move(rewards)) {}

    const QuestElements& Rewards() const override { return _rewards; }

private:
    QuestElements _rewards;
};

}  // namespace Fernhollow
