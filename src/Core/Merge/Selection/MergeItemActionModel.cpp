/*
 * Describes the readable members and the one command of an action to the reflection system by
 * name.
 */
#include "Core/Merge/Selection/MergeItemActionModel.h"

#include "Engine/Reflection/Describe.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

DESCRIBE(MergeItemActionModel) {
    using Self = MergeItemActionModel;
    // Pointers to virtual members still call the override, so these entries give a derived
    // action's own answers.
    type.Property("Priority", &Self::Priority)
        .Property("Active", &Self::Active)
        .Property("IsAction", &Self::IsAction)
        .Property("Title", &Self::Title)
        .Property("Description", &Self::Description)
        .Property("Text", &Self::Text)
        .Property("Quest", &Self::Quest)
        .Method("InvokeAction", &Self::InvokeAction);
}

}  // namespace Fernhollow
