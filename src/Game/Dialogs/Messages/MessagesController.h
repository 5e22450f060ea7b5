#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Game/Dialogs/Messages/MessageData.h"
#include "RecycleScrollerUI/IRecycleScrollerDelegate.h"

namespace Fernhollow::Engine {
class ScrollView;
}

namespace Fernhollow {

class PoolsManager;
class QuestMessageView;
class StickerMessageView;
class TechMessageView;
class TextMessageView;
class TweenAnimator;

/// A chat: old messages are there at once, new ones come one at a time. An entry of a kind or side that has no
/// template is logged and left out.
class MessagesController : public Component, public IRecycleScrollerDelegate {
public:
    using MessageData = Fernhollow::MessageData;

    void Construct(PoolsManager& poolsManager);

    /// Shows the entries up to the first new one. The list is kept, and edited, until `Hide` empties it.
    void Show(MessageList& messages);
    /// Opens the latest message and brings in the next. True once there are no more.
    bool ShowNewMessage();
    void ShowAllMessages();
    void Hide();

    int GetNumberOfCells(const Fernhollow::RecycleScroller&) override;
    float GetCellViewSize(const Fernhollow::RecycleScroller&, int dataIndex) override;
    IRecycleScrollerCellView& GetCellView(Fernhollow::RecycleScroller& scroller, int dataIndex, int cellIndex) override;
    void CellViewWillRecycle(IRecycleScrollerCellView& cellView) override;

    Event<> OnUpgradeClick;

    float delayBeforeShowingAfkHint = 5;
    /// It sits on the hint's own object.
    Weak<TweenAnimator> afkHintAnimation;
    Weak<ScrollView> Scroll;
    Weak<Fernhollow::RecycleScroller> RecycleScroller;
    Ref<TextMessageView> LeftTextTemplate;
    Ref<TextMessageView> RightTextTemplate;
    Ref<StickerMessageView> LeftStickerTemplate;
    Ref<StickerMessageView> RightStickerTemplate;
    Ref<QuestMessageView> QuestMessageTemplate;
    Ref<TechMessageView> TechMessageTemplate;

protected:
    void WhenStarted() override { SetUp(); }
    void WhenDestroyed() override;

private:
    /// Once; a window fills its list in the frame in which it first appears, before the list has started.
    void SetUp();
    BaseMessageView* TemplateFor(const BaseMessageSettings& message) const;
    bool TryAdd(MessageData& entry);
    /// Adds the first waiting entry that can be shown, and drops those before it. Null when none is left.
    MessageData* AddNext();
    void OpenLastMessage();
    void RaiseUpgradeClick() { OnUpgradeClick(); }

    Routine SettleAtEnd();
    Routine GlideToEnd();
    /// Starts the wait afresh while messages remain, and otherwise just takes the hint away.
    void ResetAfkHint();
    Routine ShowAfkHintLater();

    Weak<PoolsManager> _poolsManager;
    std::vector<Ref<MessageData>> _viewedMessages;
    Ref<MessageList> _allMessages;
    bool _dialogEnded = true;
    Routine _afkHint;
    Routine _scrolling;
};

/// The dialog window's chat, which remembers along which axes its list was made to scroll.
class DialogMessagesController final : public MessagesController {
private:
    void WhenWoken() override;

    bool _horizontalScrollDrag = false;
    bool _verticalScrollDrag = false;
};

}  // namespace Fernhollow
