/*
 * Edits one line of UTF-8 text, listening to the keyboard only between `Focus` and `Blur`, which
 * add and remove the same three listeners. Typing, pasting and deleting meet in `Replace`, which
 * raises `OnValueChanged`; caret moves go through `MoveCaret`, which redraws. `_caretAt` is a byte
 * offset that must rest at the start of a character or at the end of the text.
 */
#include "Engine/Widgets/Controls/TextField.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Label.h"

namespace Fernhollow::Engine {
namespace {

constexpr float BlinkSeconds = 0.5f;

bool ContinuesCharacter(char byte) {
    // Every UTF-8 byte after a character's first has the top bits 10: in `é`, C3 A9, only A9
    // matches.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void TextField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    OnValueChanged(std::string(_text));
}

void TextField::SetTextWithoutNotify(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MoveCaret(_text.size());
}

void TextField::Focus() {
    // The order matters: a field that is not usable returns before the flag is set.
    if (!IsUsable() || std::exchange(_focused, true)) return;
    Input& input = Input::Current();
    input.OnText.Add(this, &TextField::Insert);
    input.OnKey.Add(this, &TextField::HandleKey);
    input.OnPressed.Add(this, &TextField::HandlePress);
    MoveCaret(_text.size());
}

void TextField::Blur() {
    if (!std::exchange(_focused, false)) return;
    Input& input = Input::Current();
    input.OnText.RemoveAll(this);
    input.OnKey.RemoveAll(this);
    input.OnPressed.RemoveAll(this);
    Show();
    OnEndEdit(std::string(_text));
}

void TextField::OnPointerClick(const PointerEvent& event) {
    // Focusing can slide the label, so the tap is measured afterwards.
    Focus();
    const SceneObject& label = _textLabel->GetObject();
    const float x = event.PositionIn(label).x - label.LocalRect().min.x;
    // The caret passes each character whose middle lies before the tap: with edges at 10 and 20, a
    // tap at 16 lands after it and one at 14 before.
    size_t at = 0;
    while (at < _text.size() && (WidthUpTo(at) + WidthUpTo(After(at))) / 2 < x) at = After(at);
    MoveCaret(at);
}

void TextField::WhenEnabled() {
    Selectable::WhenEnabled();
    Show();
}

void TextField::WhenDisabled() {
    Selectable::WhenDisabled();
    Blur();
}

void TextField::Replace(size_t from, size_t to, std::string text) {
    // Drops line breaks, tabs and other control bytes. The byte is unsigned, so those of multibyte
    // characters stay.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    // Backspace at the start and Delete at the end come here with nothing to do, and raise no
    // event.
    if (from == to && text.empty()) return;
    _text.replace(from, to - from, text);
    MoveCaret(from + text.size());
    OnValueChanged(std::string(_text));
}

void TextField::HandleKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return Replace(Before(_caretAt), _caretAt, "");
        case EditKey::Delete: return Replace(_caretAt, After(_caretAt), "");
        case EditKey::Left: return MoveCaret(Before(_caretAt));
        case EditKey::Right: return MoveCaret(After(_caretAt));
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(_text.size());
        case EditKey::Copy: return Device::Current().SetClipboard(_text);
        case EditKey::Paste: return Insert(Device::Current().Clipboard());
        case EditKey::Escape: return Blur();
        // `OnEndEdit` is raised before `OnSubmit`.
        case EditKey::Enter: Blur(); return OnSubmit(std::string(_text));
    }
}

void TextField::HandlePress(const Touch& touch) {
    if (!GetObject().LocalRect().Contains(PointerEvent{touch}.PositionIn(GetObject()))) Blur();
}

void TextField::MoveCaret(size_t to) {
    _caretAt = to;
    Show();
}

size_t TextField::Before(size_t at) const {
    // Steps back once before it tests: in `aé`, from 3 it passes the byte at 2 and stops at 1.
    while (at > 0 && ContinuesCharacter(_text[--at])) {
    }
    return at;
}

size_t TextField::After(size_t at) const {
    // The step may reach the size itself, where a string reads as a null character and the loop
    // ends.
    while (at < _text.size() && ContinuesCharacter(_text[++at])) {
    }
    return at;
}

float TextField::WidthUpTo(size_t at) const {
    // The label counts in characters, so only bytes that begin one are counted.
    const auto characters = std::ranges::count_if(_text.substr(0, at), std::not_fn(ContinuesCharacter));
    return _textLabel->CharacterPosition(static_cast<int>(characters)).x - _textLabel->GetObject().LocalRect().min.x;
}

void TextField::Show() {
    _textLabel->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);

    SceneObject& label = _textLabel->GetObject();
    const float caretX = _focused ? WidthUpTo(_caretAt) : 0;
    // With a label 200 wide and the caret at 250, the label slides to -50; once the caret fits, it
    // returns to 0.
    label.SetAnchoredPosition({std::min(0.0f, label.Size().x - caretX), label.AnchoredPosition().y});
    _caret->SetAnchoredPosition({caretX, _caret->AnchoredPosition().y});
    _caret->SetActive(_focused);
    // Starting the blink afresh keeps the caret lit for a whole interval after each move.
    _blink.Stop();
    if (_focused) _blink = Blink();
}

Routine TextField::Blink() {
    while (true) {
        co_await RealSeconds(BlinkSeconds);
        _caret->SetActive(!_caret->ActiveSelf());
    }
}

DESCRIBE(TextField) {
    type.Field("text", &TextField::_text)
        .Field("textLabel", &TextField::_textLabel)
        .Field("placeholder", &TextField::_placeholder)
        .Field("caret", &TextField::_caret);
}

}  // namespace Fernhollow::Engine
