/*
 * Pays out dialog rewards by asking DialogsManager for a chain's next dialog once per unit of
 * amount.
 */
#include "Core/Dialogs/DialogQuestResourcesHandler.h"

#include <algorithm>

#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

const Type& DialogQuestResourcesHandler::ElementType() const {
    return TypeOf<DialogQuestElement>();
}

bool DialogQuestResourcesHandler::GiveResource(QuestElement& element, const std::string&) {
    const auto* dialogs = element.As<DialogQuestElement>();
    if (!dialogs) return false;
    // With an amount of 3 and one dialog left, the first call adds it and the other two only log.
    // Zero or less adds nothing and still succeeds.
    for (int given = 0; given < dialogs->amount; ++given) _dialogsManager.AddNewDialog(dialogs->DialogChainID.ID);
    return true;
}

bool DialogQuestResourcesHandler::GiveResources(const QuestElements& elements, const std::string& reason) {
    // Stops at the first null or foreign element; those before it have been given already. An
    // empty list succeeds.
    return std::ranges::all_of(elements,
                               [&](QuestElement* element) { return element && GiveResource(*element, reason); });
}

DESCRIBE(DialogQuestResourcesHandler) {}

}  // namespace Fernhollow
