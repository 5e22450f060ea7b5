/*
 * Flattens the dialogs a chain has received into one chat list. Each dialog adds its messages in
 * order and then one closing entry picked by ClosingMessage, so two dialogs of three messages each
 * give eight entries.
 */
#include "Game/Dialogs/Messages/ChainMessages.h"

#include "Core/Dialogs/DialogChainData.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Object/Lists.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

namespace {

Ref<BaseMessageSettings> ClosingMessage(const DialogsManager& dialogs, Quest* nextStep, bool isLastDialog) {
    // A next step that is null or has no requirements falls through to the plain note.
    if (isLastDialog && nextStep && nextStep->HasRequires()) {
        const auto message = New<QuestMessageSettings>();
        message->quest = nextStep;
        return message;
    }
    const auto note = New<TechMessageSettings>();
    note->Text = dialogs.GetTechMessageText(isLastDialog ? TechMessageType::DialogEnd : TechMessageType::ChainEnd);
    return note;
}

}  // namespace

Ref<MessageList> ChainMessages(const DialogChainData& chain, const DialogsManager& dialogs, Quest* nextStep,
                               bool revealNewest) {
    const auto messages = New<MessageList>();
    const int count = CountOf(chain.RecivedDialogs);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        // Of three dialogs only the one at index 2 can be new. Its closing entry shares the flag.
        const bool isNew = isLast && revealNewest && chain.HasNewDialog;
        for (const auto& message : chain.RecivedDialogs[i]->Messages) messages->Add(*message, isNew);
        messages->Add(*ClosingMessage(dialogs, nextStep, isLast), isNew);
    }
    return messages;
}

}  // namespace Fernhollow
