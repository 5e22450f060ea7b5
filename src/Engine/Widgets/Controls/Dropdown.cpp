/*
 * Keeps a chosen index into a list of options and shows that option's text as the caption. Opening
 * copies the list template, subscribes to the copy and fills it; a choice closes the copy first
 * and then goes through `SetValue`, so listeners to `OnValueChanged` find the dropdown closed.
 * `_openList` is both the hold on the copy and the open flag.
 */
#include "Engine/Widgets/Controls/Dropdown.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/DropdownList.h"

namespace Fernhollow::Engine {

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    Close();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. With none the inner bound is -1, and the outer `max` brings
    // the index back to 0.
    _value = std::max(0, std::min(index, CountOf(_options) - 1));
    ShowCaption();
}

bool Dropdown::IsOpen() const {
    return _openList;
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    _openList = Instantiate(*_list, &GetObject());
    // As its canvas's last child, the list is over everything there and out of reach of the masks in between.
    if (const auto* canvas = GetObject().GetComponentInParent<Canvas>()) {
        _openList->GetObject().SetParent(&canvas->GetObject());
    }
    _openList->OnDismissed.Add(this, &Dropdown::Close);
    _openList->OnChosen.Add(this, [this](int index) {
        Close();
        SetValue(index);
    });
    _openList->Show(_options, _value);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // The field is emptied before the list is switched off, so a `Close` called during the
    // teardown returns at once.
    SceneObject& list = std::exchange(_openList, nullptr)->GetObject();
    list.SetActive(false);
    list.Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Open();
}

void Dropdown::WhenEnabled() {
    Selectable::WhenEnabled();
    ShowCaption();
}

void Dropdown::WhenDisabled() {
    Selectable::WhenDisabled();
    Close();
}

void Dropdown::ShowCaption() {
    // The index stays 0 when there are no options, so it has to be checked before use.
    if (_caption) _caption->SetText(HasIndex(_options, _value) ? _options[_value] : "");
}

DESCRIBE(Dropdown) {
    type.Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("list", &Dropdown::_list);
}

}  // namespace Fernhollow::Engine
