#pragma once

#include "Architecture/Pooling/IObjectsPool.h"
#include "Core/Dialogs/MessageSettings.h"

namespace Fernhollow {

class BaseMessageView;

/// One entry of a chat.
class MessageData final : public virtual Object {
public:
    MessageData(BaseMessageSettings& settings, bool isNew)
        : Settings(settings), NewMessage(isNew), NeedShowAnimation(isNew) {}

    const Ref<BaseMessageSettings> Settings;
    /// These two are set when the entry joins the list.
    Ref<IObjectsPool<BaseMessageView>> Pool;
    float Size = 0;
    /// Not yet in its final state: a text is still being "typed".
    bool NewMessage;
    bool NeedShowAnimation;
};

/// A whole chat, shared between the window that writes it and the list that shows it.
class MessageList final : public virtual Object {
public:
    std::vector<Ref<MessageData>> Entries;

    void Add(BaseMessageSettings& settings, bool isNew) { Entries.push_back(New<MessageData>(settings, isNew)); }
};

}  // namespace Fernhollow
