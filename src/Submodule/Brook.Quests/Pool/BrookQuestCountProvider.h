#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

class IPlayerLevelProvider;

/// How many orders to offer at once.
class IQuestCountProvider : public virtual Object {
public:
    Event<> OnChange;

    virtual int Get() const = 0;
};

/// Reads the count from a table of player levels. A level that it lacks gets the last entry, or 0 without any.
class BrookQuestCountProvider final : public IQuestCountProvider {
public:
    explicit BrookQuestCountProvider(IPlayerLevelProvider& playerLevelProvider);

    OrderedMap<int, int> QuestCountByPlayerLevel;

    int Get() const override;

private:
    IPlayerLevelProvider& _playerLevelProvider;
};

}  // namespace Fernhollow
