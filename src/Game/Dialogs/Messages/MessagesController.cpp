/*
 * Runs a chat on two lists: _allMessages holds the whole chat, and _viewedMessages the entries
 * that the scroller may draw. Show fills the second up to the first new entry, ShowNewMessage
 * opens that one and adds another, and ShowAllMessages adds the rest. The scroller calls back for
 * the count, the sizes and the pooled rows, so TryAdd sets an entry's Pool and Size before listing
 * it. Show, ShowNewMessage and ShowAllMessages each replace the running scroll and restart the
 * wait for the hint.
 */
#include "Game/Dialogs/Messages/MessagesController.h"

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Dialogs/Messages/QuestMessageView.h"
#include "Game/Dialogs/Messages/StickerMessageView.h"
#include "Game/Dialogs/Messages/TechMessageView.h"
#include "Game/Dialogs/Messages/TextMessageView.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

namespace {

constexpr float SettleDelay = 0.1f;
constexpr float GlideSeconds = 0.3f;

BaseMessageView* BySide(const BaseMessageSettings& message, BaseMessageView* left, BaseMessageView* right) {
    // A centred text or sticker belongs to neither side and so has no template.
    if (message.GetMessageAlignment() == MessageAlignment::Center) return nullptr;
    return message.GetMessageAlignment() == MessageAlignment::Left ? left : right;
}

}  // namespace

void MessagesController::Construct(PoolsManager& poolsManager) {
    _poolsManager = poolsManager;
}

void MessagesController::SetUp() {
    // The delegate itself marks that this has run, so Show and WhenStarted may come in either
    // order.
    if (RecycleScroller->Delegate() == this) return;
    RecycleScroller->SetDelegate(this);
    RecycleScroller->SetLookAheadAfter(Scroll->Viewport().OffsetMin().y);
    ResetAfkHint();
}

void MessagesController::WhenDestroyed() {
    // Comes before the delegate is taken away, since CellViewWillRecycle is what returns a row to
    // its pool.
    Hide();
    RecycleScroller->SetDelegate(nullptr);
}

void MessagesController::Show(MessageList& messages) {
    SetUp();
    // The rows go while the old entries are still listed: CellViewWillRecycle finds a row's pool
    // with _viewedMessages.at, which throws once the index is gone.
    RecycleScroller->ClearAll();
    _viewedMessages.clear();
    _allMessages = messages;

    // Takes in the old entries and the first new one. With two old and three new, three are viewed
    // and the chat goes on. With none new, AddNext runs out, returns null and the chat has ended.
    const MessageData* last = AddNext();
    while (last && !last->NewMessage) last = AddNext();
    _dialogEnded = !last;

    RecycleScroller->ReloadData();
    _scrolling.Stop();
    _scrolling = SettleAtEnd();
    ResetAfkHint();
}

bool MessagesController::ShowNewMessage() {
    if (_dialogEnded) return true;
    OpenLastMessage();
    AddNext();
    // The sizes can be compared because AddNext erases the entries it cannot show. With three of
    // five viewed, this call views the fourth and returns false, and the next views the fifth and
    // returns true.
    _dialogEnded = _viewedMessages.size() == _allMessages->Entries.size();

    // Unlike a reload this keeps the rows, so the bubble is seen to open.
    RecycleScroller->Resize();
    _scrolling.Stop();
    _scrolling = GlideToEnd();
    ResetAfkHint();
    return _dialogEnded;
}

void MessagesController::ShowAllMessages() {
    if (_dialogEnded) return;
    OpenLastMessage();
    // The index starts from the viewed count once, before TryAdd lets that list grow. A refused
    // entry stays in _allMessages, because the lists are not compared again after the chat has
    // ended.
    for (int i = CountOf(_viewedMessages); i < CountOf(_allMessages->Entries); ++i) {
        MessageData& entry = *_allMessages->Entries[i];
        // Cleared before TryAdd, which then gives the entry its full height.
        entry.NewMessage = false;
        TryAdd(entry);
    }
    _dialogEnded = true;

    RecycleScroller->Resize();
    _scrolling.Stop();
    _scrolling = GlideToEnd();
    ResetAfkHint();
}

void MessagesController::Hide() {
    RecycleScroller->ClearAll();
    _viewedMessages.clear();
    // The list is shared, so its other holders find it empty too.
    if (_allMessages) _allMessages->Entries.clear();
    _dialogEnded = true;
    _scrolling.Stop();
    ResetAfkHint();
}

BaseMessageView* MessagesController::TemplateFor(const BaseMessageSettings& message) const {
    if (message.Is<TextMessageSettings>()) return BySide(message, LeftTextTemplate, RightTextTemplate);
    if (message.Is<StickerMessageSettings>()) return BySide(message, LeftStickerTemplate, RightStickerTemplate);
    if (message.Is<QuestMessageSettings>()) return QuestMessageTemplate;
    if (message.Is<TechMessageSettings>()) return TechMessageTemplate;
    return nullptr;
}

bool MessagesController::TryAdd(MessageData& entry) {
    BaseMessageView* original = TemplateFor(*entry.Settings);
    entry.Pool = _poolsManager->GetOrCreatePool(original);
    // Has to come before original is used below, as TemplateFor may have returned null.
    if (!entry.Pool) {
        Log::Error("No template and no pool for the message {0}, aligned {1}", entry.Settings,
                   entry.Settings->GetMessageAlignment());
        return false;
    }
    // A new entry gets the template's ContentHeight for now, and OpenLastMessage replaces it with
    // the full height.
    entry.Size = entry.NewMessage ? original->ContentHeight() : original->FullHeight(entry);
    _viewedMessages.emplace_back(entry);
    return true;
}

MessageData* MessagesController::AddNext() {
    auto& entries = _allMessages->Entries;
    // The viewed entries are the first ones of _allMessages, so their count is the index of the
    // next.
    const int next = CountOf(_viewedMessages);
    while (HasIndex(entries, next)) {
        if (TryAdd(*entries[next])) return entries[next];
        // Erasing moves the following entry to the same index, so next stays put. If A is viewed,
        // B has no template and C follows, B goes from index 1 and C is tried there.
        entries.erase(entries.begin() + next);
    }
    return nullptr;
}

void MessagesController::OpenLastMessage() {
    // There is a last entry here: both callers return early when _dialogEnded is set, and Show
    // clears it only after adding a new entry.
    MessageData& last = *_viewedMessages.back();
    // It opens also when the player has scrolled it out of sight.
    last.NewMessage = false;
    // Measured on the template, because the entry may have no row at the moment.
    last.Size = TemplateFor(*last.Settings)->FullHeight(last);
    auto* view = Cast<BaseMessageView>(RecycleScroller->GetCellViewAtDataIndex(CountOf(_viewedMessages) - 1));
    if (view) view->SetToOldState();
}

int MessagesController::GetNumberOfCells(const Fernhollow::RecycleScroller&) {
    return CountOf(_viewedMessages);
}

float MessagesController::GetCellViewSize(const Fernhollow::RecycleScroller&, int dataIndex) {
    return HasIndex(_viewedMessages, dataIndex) ? _viewedMessages[dataIndex]->Size : 0;
}

IRecycleScrollerCellView& MessagesController::GetCellView(Fernhollow::RecycleScroller& scroller, int dataIndex,
                                                          int cellIndex) {
    MessageData& entry = *_viewedMessages.at(dataIndex);
    BaseMessageView& view = *entry.Pool->Lock();
    view.GetObject().Name = fmt::format("message_{0}_{1}", dataIndex, cellIndex);
    view.GetObject().SetParent(&scroller.Container(), false);
    view.SetActive(true);
    view.Init(entry);
    // Rows are reused, so the handler is added on each handing out and removed in
    // CellViewWillRecycle. Without the removal a reused row would raise one click several times.
    if (auto* quest = view.As<QuestMessageView>())
        quest->OnUpgradeClick.Add(this, &MessagesController::RaiseUpgradeClick);
    return view;
}

void MessagesController::CellViewWillRecycle(IRecycleScrollerCellView& cellView) {
    auto* view = cellView.As<BaseMessageView>();
    if (!view) return Log::Error("cellView is not BaseMessageView");
    RecycleScroller->RemoveActiveCell(cellView);
    if (auto* quest = view->As<QuestMessageView>()) quest->OnUpgradeClick.RemoveAll(this);
    // The entry at the row's DataIndex names the pool, so entries must keep their indices while
    // their rows are in use.
    _viewedMessages.at(view->DataIndex)->Pool->Free(*view);
}

Routine MessagesController::SettleAtEnd() {
    RecycleScroller->SetScrollPositionImmediately(RecycleScroller->ScrollSize());
    // Once more when the window around the list has been laid out.
    co_await Seconds(SettleDelay);
    Scroll->SetNormalizedPosition(Axis::Vertical, 0);
}

Routine MessagesController::GlideToEnd() {
    // The list has measured its rows again by then.
    co_await NextFrame();
    // Both positions are read after the wait, so the glide starts from where the list is by then
    // and ends at its new size.
    RecycleScroller->TweenPosition(TweenType::easeOutCubic, GlideSeconds, RecycleScroller->ScrollPosition(),
                                   RecycleScroller->ScrollSize(), {}, false);
}

void MessagesController::ResetAfkHint() {
    // The old wait is stopped first, so a hint due from an earlier message cannot appear during
    // the new wait.
    _afkHint.Stop();
    afkHintAnimation->GetObject().SetActive(false);
    afkHintAnimation->Stop();
    if (!_dialogEnded) _afkHint = ShowAfkHintLater();
}

Routine MessagesController::ShowAfkHintLater() {
    co_await Seconds(delayBeforeShowingAfkHint);
    afkHintAnimation->GetObject().SetActive(true);
    afkHintAnimation->Play();
}

void DialogMessagesController::WhenWoken() {
    _horizontalScrollDrag = Scroll->Horizontal;
    _verticalScrollDrag = Scroll->Vertical;
}

DESCRIBE(MessagesController) {
    using Self = MessagesController;
    type.Field("delayBeforeShowingAfkHint", &Self::delayBeforeShowingAfkHint)
        .Field("afkHintAnimation", &Self::afkHintAnimation)
        .Field("Scroll", &Self::Scroll)
        .Field("RecycleScroller", &Self::RecycleScroller)
        .Field("LeftTextTemplate", &Self::LeftTextTemplate)
        .Field("RightTextTemplate", &Self::RightTextTemplate)
        .Field("LeftStickerTemplate", &Self::LeftStickerTemplate)
        .Field("RightStickerTemplate", &Self::RightStickerTemplate)
        .Field("QuestMessageTemplate", &Self::QuestMessageTemplate)
        .Field("TechMessageTemplate", &Self::TechMessageTemplate);
}

DESCRIBE(DialogMessagesController) {}

}  // namespace Fernhollow
