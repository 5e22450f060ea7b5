#include "Subsystem/MVVM/Widgets/Texts/ViewModelText.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/Widgets/Texts/ValueFormat.h"

namespace Fernhollow {

void ViewModelText::Refresh() {
    ViewModel::Refresh();
    OrOwn(label).SetText(format.empty() ? GetValue().ToString() : FormatValue(format, GetValue()));
}

DESCRIBE(ViewModelText) {
    type.Field("label", &ViewModelText::label).Field("template", &ViewModelText::format);
}

}  // namespace Fernhollow
