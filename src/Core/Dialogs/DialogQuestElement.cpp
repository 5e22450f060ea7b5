/*
 * Converts a dialog reward to its save and back. Both directions carry the chain ID and the
 * amount, the latter being a member of the base classes.
 */
#include "Core/Dialogs/DialogQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> DialogQuestElementSave::LoadToInstance() const {
    return New<DialogQuestElement>(DialogChainID, amount);
}

Ref<QuestElementSave> DialogQuestElement::Save() const {
    const auto save = New<DialogQuestElementSave>();
    save->amount = amount;
    save->DialogChainID = DialogChainID.ID;
    return save;
}

// A save of another type leaves the element unchanged.
void DialogQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<DialogQuestElementSave>();
    if (!own) return;
    amount = own->amount;
    DialogChainID = IDBinding(own->DialogChainID);
}

DESCRIBE(DialogQuestElementSave, "Fernhollow.Core.Dialogs.DialogQuestElementSave") {
    // Only the chain ID is listed, since amount belongs to QuestElementSave. The quoted name is
    // separate from the member's and does not follow when that is renamed.
    type.Field("DialogChainID", &DialogQuestElementSave::DialogChainID);
}

DESCRIBE(DialogQuestElement) {
    type.Field("DialogChainID", &DialogQuestElement::DialogChainID);
}

}  // namespace Fernhollow
