/*
 * Passes typed text on to a bound member. The button and the field's own submit event both end in
 * `OnSubmitText`, which parses the text as the member's type, sets it and announces the change.
 */
#include "Subsystem/DebugWindow/Widgets/ViewModelInputSubmit.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelInputSubmit::Init() {
    // A cell that comes back from its pool is initialised again.
    Submit->OnClick.RemoveAll(this);
    Input->OnSubmit.RemoveAll(this);
    Submit->OnClick.Add(this, &ViewModelInputSubmit::OnSubmitClick);
    Input->OnSubmit.Add(this, &ViewModelInputSubmit::OnSubmitText);
}

void ViewModelInputSubmit::OnSubmitText(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == text.npos) return;
    try {
        memberBinding.SetValue(Value::Parse(memberBinding.MemberType(), text));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    // This also runs after a caught failure, so the change is announced whether or not the value
    // was taken.
    InvokeModelChanged();
}

DESCRIBE(ViewModelInputSubmit) {
    type.Field("Input", &ViewModelInputSubmit::Input).Field("Submit", &ViewModelInputSubmit::Submit);
}

}  // namespace Fernhollow
