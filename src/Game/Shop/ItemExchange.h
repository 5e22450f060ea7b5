#pragma once

#include <vector>

#include "General/Quests/Quest.h"

namespace Fernhollow {

class EntityModel;

/// The purchase of one board item.
Ref<Quest> ItemExchange(EntityModel& item, QuestElement& price);

/// The model of each board item requirement of the quests, once whatever its amount. There may be no list.
std::vector<EntityModel*> RequiredItems(const std::vector<Ref<Quest>>* quests);

}  // namespace Fernhollow
