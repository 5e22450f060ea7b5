#pragma once

#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow::Engine {

/// One line to type into. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class TextField final : public Selectable, public IPointerClickHandler {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmit;
    /// It lost the keyboard, for whatever reason.
    Event<const std::string&> OnEndEdit;

private:
    friend Description<TextField>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void Insert(const std::string& text) { Replace(_caretAt, _caretAt, text); }
    void Replace(size_t from, size_t to, std::string text);
    void HandleKey(EditKey key);
    void HandlePress(const Touch& touch);
    void MoveCaret(size_t to);
    size_t Before(size_t at) const;
    size_t After(size_t at) const;
    float WidthUpTo(size_t at) const;
    void Show();
    Routine Blink();

    std::string _text;
    /// It slides inside its parent to keep the caret in sight.
    Weak<Label> _textLabel;
    Weak<SceneObject> _placeholder;
    /// A child of the label, anchored at its left.
    Weak<SceneObject> _caret;
    /// In bytes.
    size_t _caretAt = 0;
    bool _focused = false;
    Routine _blink;
};

}  // namespace Fernhollow::Engine
