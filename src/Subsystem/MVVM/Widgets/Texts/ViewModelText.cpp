/*
 * Writes the bound value to the label at each refresh, through the format if there is one.
 */
#include "Subsystem/MVVM/Widgets/Texts/ViewModelText.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/Widgets/Texts/ValueFormat.h"

namespace Fernhollow {

void ViewModelText::Refresh() {
    ViewModel::Refresh();
    const std::string value = GetValue().ToString();
    // Judged by the value's own text, so a format such as "x{0}" does not keep the object visible.
    if (hideWhenEmpty) hideWhenEmpty->SetActive(!value.empty());
    // The value goes in unconverted, so number formats work.
    OrOwn(label).SetText(format.empty() ? value : FormatValue(format, GetValue()));
}

DESCRIBE(ViewModelText) {
    type.Field("label", &ViewModelText::label)
        .Field("template", &ViewModelText::format)
        .Field("hideWhenEmpty", &ViewModelText::hideWhenEmpty);
}

}  // namespace Fernhollow
