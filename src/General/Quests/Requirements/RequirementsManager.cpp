/*
 * Routes each requirement of a quest to the handler for its exact class. `Initialize` builds the
 * lookup and must run before the rest. `AddActiveQuest` and `RemoveActiveQuest` rely on `CanTrack`
 * having held for the quest.
 */
#include "General/Quests/Requirements/RequirementsManager.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

void RequirementsManager::Initialize() {
    for (IQuestRequirementsHandler* handler : _handlersList) _handlers.Add(&handler->ElementType(), handler);
}

bool RequirementsManager::CanTrack(const Quest& quest) const {
    // A quest without requirements passes, as `all_of` is true for an empty range.
    return std::ranges::all_of(quest.requirements,
                               [&](const auto& element) { return _handlers.Contains(&element->GetType()); });
}

void RequirementsManager::AddActiveQuest(Quest& quest) {
    for (const auto& element : quest.requirements) _handlers.At(&element->GetType())->AddRequirement(*element, quest);
}

void RequirementsManager::RemoveActiveQuest(Quest& quest) {
    for (const auto& element : quest.requirements) _handlers.At(&element->GetType())->RemoveRequirement(*element);
}

DESCRIBE(RequirementsManager) {}

}  // namespace Fernhollow
