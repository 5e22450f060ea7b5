/*
 * Localises both the template term and the bound value, then puts the second into the first.
 */
#include "Subsystem/MVVM/Widgets/Texts/ViewModelLocalizedText.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/MVVM/Widgets/Texts/ValueFormat.h"

namespace Fernhollow {

void ViewModelLocalizedText::Refresh() {
    ViewModel::Refresh();
    // An empty term stays empty and is not looked up.
    const auto textOf = [](const std::string& term) { return term.empty() ? term : GetLocalized(term); };
    const std::string format = textOf(templateTerm);
    const std::string argument = textOf(GetValue().ToString());
    // The argument is already text, so number formats do not work in the template. With "Go to
    // {0}" and "Forest" the label reads "Go to Forest".
    OrOwn(label).SetText(format.empty() ? argument : FormatValue(format, argument));
}

DESCRIBE(ViewModelLocalizedText) {
    type.Field("label", &ViewModelLocalizedText::label).Field("templateTerm", &ViewModelLocalizedText::templateTerm);
}

}  // namespace Fernhollow
