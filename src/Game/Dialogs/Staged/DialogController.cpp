/*
 * Plays the messages of _currentDialog on a stage, one for each click on the next button. Show
 * checks that there is something to play, resets the stage and makes the first step itself. Each
 * HandleNextClick finishes the typing, moves _messageIdx on and shows the message by its kind.
 * After the last one comes the closing hint, and a further click raises OnEnded. The chain ID is
 * only checked, while the messages come from _currentDialog.
 */
#include "Game/Dialogs/Staged/DialogController.h"

#include "Architecture/Logger/Log.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

namespace {

constexpr const char* LogTag = "DialogController";

}  // namespace

void DialogController::Construct(DialogsManager& dialogsManager) {
    _dialogsManager = dialogsManager;
}

void DialogController::WhenDisabled() {
    // Listeners are dropped on each disabling, so they have to be added again for the next
    // showing.
    OnEnded.Clear();
    _nextBtn->OnClick.RemoveAll(this);
}

void DialogController::Show(const std::string& chainID) {
    // OnEnded may be raised inside this very call, so listeners have to be added before it.
    if (!CanPlay(chainID)) return OnEnded();
    _chainID = chainID;
    // HandleNextClick adds one before it reads, so the first message is at index 0.
    _messageIdx = -1;
    _ended = false;
    ClearStage();
    // A second Show without a disabling in between would otherwise answer each click twice.
    _nextBtn->OnClick.RemoveAll(this);
    _nextBtn->OnClick.Add(this, &DialogController::HandleNextClick);
    HandleNextClick();
}

bool DialogController::CanPlay(const std::string& chainID) const {
    if (chainID.empty()) {
        Log::Error("DialogController: cant find new dialog to show");
    } else if (!_dialogsManager->GetChainDataByID(chainID)) {
        Log::Error("[{0}] Chain with id {1} not found!", LogTag, chainID);
    } else if (!_currentDialog || _currentDialog->Messages.empty()) {
        Log::Error("[{0}] Chain with id {1} dont have new dialogs", LogTag, chainID);
    } else {
        // From here on _currentDialog is set and holds at least one message, which HandleNextClick
        // relies on.
        return true;
    }
    return false;
}

void DialogController::ClearStage() {
    SceneObject& left = _characterLeft->GetObject();
    SceneObject& right = _characterRight->GetObject();
    for (const auto& part : {_msgLeft, _msgRight, _afkHint, _closeHint}) part->SetActive(false);
    left.SetActive(false);
    right.SetActive(false);
    // The helpers are made anew after their characters are switched off, so none keeps the state
    // of an earlier showing.
    _leftHelper = New<ShowHideHelper>(left, _charShowAnimL, _charHideAnimL, false, false);
    _rightHelper = New<ShowHideHelper>(right, _charShowAnimR, _charHideAnimR, false, false);
    _bubbleHelper = New<ShowHideHelper>(*_bubble, _bubbleShowAnim, _bubbleHideAnim, false, true);
}

void DialogController::HandleNextClick() {
    // With two messages, Show presents the first, one click the second, the next click the closing
    // hint, and the one after that raises OnEnded.
    if (_ended) return OnEnded();
    // The typing writes to the label that the next text uses, so it has to finish first. The same
    // click also moves on, without a stop at the full text.
    _typing.Complete();
    StopAfkHint();
    // The index grows inside the test. Past the last message the test fails and the closing part
    // below runs, with no wait for the idle hint.
    if (HasIndex(_currentDialog->Messages, ++_messageIdx)) {
        _afkHintWait = ShowAfkHintLater();
        return ShowMessage(*_currentDialog->Messages[_messageIdx]);
    }
    _closeHint->SetActive(true);
    _closeHintAnim->Play();
    _ended = true;
}

void DialogController::ShowMessage(const BaseMessageSettings& message) {
    // Clears what the previous message may have left: bubble, dots and sticker. The two message
    // boxes are not touched here and change in ShowText.
    _bubbleHelper->Hide();
    _dotsAnimL->Stop();
    _dotsAnimR->Stop();
    for (const auto& part : {_dotsLeft, _dotsRight, _sticker}) part->SetActive(false);

    if (const auto* text = message.As<TextMessageSettings>()) ShowText(*text);
    if (const auto* thought = message.As<ThinkBubbleSettings>()) ShowThought(*thought);
    if (const auto* sticker = message.As<StickerMessageSettings>()) ShowSticker(*sticker);
}

void DialogController::ShowText(const TextMessageSettings& message) {
    // A centred text has no speaker's side, so boxes and characters stay as they are and only the
    // words change.
    if (const MessageAlignment alignment = message.GetMessageAlignment(); alignment != MessageAlignment::Center) {
        const Side side = SideOf(alignment);
        // The side refers to the same objects as these fields, so comparing addresses leaves just
        // the speaker's box switched on.
        for (const auto& box : {_msgLeft, _msgRight}) box->SetActive(box == &side.message);
        side.character.SetSprite(message.Avatar);
        side.name.SetText(message.Name);
        side.messageAnimation.Play();
        BringIn(alignment);
    }
    Label& label = *_messageText;
    label.SetText(message.Text);
    // Hidden before the typing starts, so the whole text does not flash up first.
    label.SetVisibleCharacters(0);
    const auto count = static_cast<float>(label.CharacterCount());
    // The duration grows with the length, which keeps the pace even: 40 characters at a delay of
    // 0.05 take 2 seconds.
    _typing = TweenValue(label, 0.0f, count, _charDelay * count,
                         [&label](float typed) { label.SetVisibleCharacters(RoundToInt(typed)); });
}

void DialogController::ShowThought(const ThinkBubbleSettings& message) {
    if (const MessageAlignment alignment = message.GetMessageAlignment(); alignment != MessageAlignment::Center) {
        const Side side = SideOf(alignment);
        side.dots.SetActive(true);
        // A thought may come without a portrait, and the character then keeps the one it had.
        if (message.Avatar) side.character.SetSprite(message.Avatar);
        side.dotsAnimation.Play();
        BringIn(alignment);
    }
    _bubbleText->SetText(message.Text);
    _bubbleHelper->Show();
}

void DialogController::ShowSticker(const StickerMessageSettings& message) {
    // Neither character is brought in or sent off here, so a sticker leaves both as the last
    // message had them.
    _sticker->SetActive(true);
    _stickerImage->SetSprite(message.Texture);
    _stickerShowAnim->Play();
}

DialogController::Side DialogController::SideOf(MessageAlignment alignment) const {
    // Everything but Left gives the right side, so callers rule out Center before they ask.
    if (alignment == MessageAlignment::Left)
        return {*_characterLeft, *_nameLeft, *_msgLeft, *_dotsLeft, *_msgAnimL, *_dotsAnimL};
    return {*_characterRight, *_nameRight, *_msgRight, *_dotsRight, *_msgAnimR, *_dotsAnimR};
}

void DialogController::BringIn(MessageAlignment alignment) {
    // One side comes in as the other goes, so a change of speaker needs no record of who spoke
    // last.
    const bool isLeft = alignment == MessageAlignment::Left;
    (isLeft ? _leftHelper : _rightHelper)->Show();
    (isLeft ? _rightHelper : _leftHelper)->Hide();
}

void DialogController::StopAfkHint() {
    // Hiding the hint is not enough: a wait still running would bring it up over the next message.
    _afkHintWait.Stop();
    _afkHint->SetActive(false);
}

Routine DialogController::ShowAfkHintLater() {
    // The hint appears only if no click comes within the delay, since HandleNextClick stops this
    // wait.
    co_await Seconds(_afkHintDelay);
    _afkHint->SetActive(true);
    _afkHintAnim->Play();
}

DESCRIBE(DialogController) {
    using Self = DialogController;
    type.Field("_charDelay", &Self::_charDelay)
        .Field("_afkHintDelay", &Self::_afkHintDelay)
        .Field("_nextBtn", &Self::_nextBtn)
        .Field("_characterLeft", &Self::_characterLeft)
        .Field("_characterRight", &Self::_characterRight)
        .Field("_stickerImage", &Self::_stickerImage)
        .Field("_nameLeft", &Self::_nameLeft)
        .Field("_nameRight", &Self::_nameRight)
        .Field("_messageText", &Self::_messageText)
        .Field("_bubbleText", &Self::_bubbleText)
        .Field("_stickerText", &Self::_stickerText)
        .Field("_msgLeft", &Self::_msgLeft)
        .Field("_msgRight", &Self::_msgRight)
        .Field("_dotsLeft", &Self::_dotsLeft)
        .Field("_dotsRight", &Self::_dotsRight)
        .Field("_bubble", &Self::_bubble)
        .Field("_sticker", &Self::_sticker)
        .Field("_afkHint", &Self::_afkHint)
        .Field("_closeHint", &Self::_closeHint)
        .Field("_msgAnimL", &Self::_msgAnimL)
        .Field("_msgAnimR", &Self::_msgAnimR)
        .Field("_charShowAnimL", &Self::_charShowAnimL)
        .Field("_charShowAnimR", &Self::_charShowAnimR)
        .Field("_charHideAnimL", &Self::_charHideAnimL)
        .Field("_charHideAnimR", &Self::_charHideAnimR)
        .Field("_dotsAnimL", &Self::_dotsAnimL)
        .Field("_dotsAnimR", &Self::_dotsAnimR)
        .Field("_bubbleShowAnim", &Self::_bubbleShowAnim)
        .Field("_bubbleHideAnim", &Self::_bubbleHideAnim)
        .Field("_stickerShowAnim", &Self::_stickerShowAnim)
        .Field("_afkHintAnim", &Self::_afkHintAnim)
        .Field("_closeHintAnim", &Self::_closeHintAnim)
        .Field("_currentDialog", &Self::_currentDialog);
}

}  // namespace Fernhollow
