#pragma once

#include "Game/Dialogs/Messages/MessageData.h"
#include "RecycleScrollerUI/PoolableRecycleScrollerCellView.h"

namespace Fernhollow {

class TweenAnimator;

/// A row of the chat.
class BaseMessageView : public PoolableRecycleScrollerCellView<BaseMessageView> {
public:
    virtual float ContentHeight() const { return _contentHeight; }
    /// The row's height for an entry in its final state. It can be asked of a template.
    virtual float FullHeight(const MessageData&) const { return ContentHeight(); }
    /// An entry is animated only the first time that it comes into sight.
    virtual void Init(MessageData& data);
    virtual void SetToOldState() { _data->NewMessage = false; }
    void OnFree() override;

    BaseMessageSettings& Settings() const { return *_data->Settings; }

private:
    friend Description<BaseMessageView>;

    Weak<TweenAnimator> _showAnimation;
    float _contentHeight = 0;
    Ref<MessageData> _data;
};

}  // namespace Fernhollow
