#pragma once

#include "Game/Dialogs/Messages/MessageData.h"

namespace Fernhollow {

class DialogChainData;
class DialogsManager;
class Quest;

/// The chat of the dialogs that a chain has received, each closed by a short note. The newest closes with `nextStep`
/// when that asks for something. It is marked new, to be revealed message by message, only with `revealNewest` and
/// while the chain has a dialog that the player has not read.
Ref<MessageList> ChainMessages(const DialogChainData& chain, const DialogsManager& dialogs, Quest* nextStep,
                               bool revealNewest);

}  // namespace Fernhollow
