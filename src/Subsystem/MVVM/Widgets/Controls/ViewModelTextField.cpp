/*
 * Carries text both ways between the field and the bound member. Refresh writes the value into the
 * field, and HandleTextChanged parses what is typed and stores it. The flag _ignoreChange keeps
 * the first path from setting off the second.
 */
#include "Subsystem/MVVM/Widgets/Controls/ViewModelTextField.h"

#include <optional>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

// Turns a failed parse into an empty result, so the caller can ignore it without handling
// exceptions.
std::optional<Value> TryParse(const Type& type, const std::string& text) {
    try {
        return Value::Parse(type, text);
    } catch (const std::exception&) {
        // Half-typed numbers pass through here all the time.
        return std::nullopt;
    }
}

}  // namespace

void ViewModelTextField::Init() {
    OrOwn(label).OnValueChanged.Add(this, &ViewModelTextField::HandleTextChanged);
}

void ViewModelTextField::Refresh() {
    ViewModel::Refresh();
    // Without the flag, a change event raised by SetText would write the value back and announce a
    // model change.
    _ignoreChange = true;
    OrOwn(label).SetText(GetValue().ToString());
    _ignoreChange = false;
}

void ViewModelTextField::HandleTextChanged(const std::string& text) {
    if (_ignoreChange) return;
    const auto value = TryParse(memberBinding.MemberType(), text);
    if (!value) return;
    memberBinding.SetValue(*value);
    InvokeModelChanged();
}

DESCRIBE(ViewModelTextField) {
    type.Field("label", &ViewModelTextField::label);
}

}  // namespace Fernhollow
