/*
 * Describes the quest held by the asset to the reflection system.
 */
#include "General/Quests/StaticQuest.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(StaticQuest) {
    type.Field("quest", &StaticQuest::quest);
}

}  // namespace Fernhollow
