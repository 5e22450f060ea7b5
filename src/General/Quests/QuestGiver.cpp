/*
 * Describes the name and icon of a quest giver to the reflection system.
 */
#include "General/Quests/QuestGiver.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(QuestGiver) {
    type.Field("nameTerm", &QuestGiver::nameTerm).Field("icon", &QuestGiver::icon);
}

}  // namespace Fernhollow
