/*
 * Compares the bound int with a fixed number or a second bound int, and shows or hides an object
 * by the result. Both SetModel and Refresh end in Compare, which leaves the object as it is when
 * something it needs is not there.
 */
#include "Subsystem/MVVM/Widgets/Visibility/ViewModelIntValueCompareShow.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelIntValueCompareShow::SetModel(IModel* model) {
    ViewModel::SetModel(model);
    Compare();
}

void ViewModelIntValueCompareShow::Refresh() {
    ViewModel::Refresh();
    Compare();
}

void ViewModelIntValueCompareShow::Compare() {
    if (!SecondMemberBinding.IsSet()) return;
    // The second binding is pointed at the present model each time, before its value is read.
    SecondMemberBinding.SetTarget(Model(), GetObject());
    const Value second = SecondMemberBinding.GetValue();
    // The second value is checked even when Number is used.
    if (!ObjectToShow || !GetValue().Is<int>() || !second.Is<int>()) return;
    // With value 3, Number 5 and LESS, the comparison holds and the object is shown. Inverse turns
    // that into hidden.
    ObjectToShow->SetActive(Holds(GetValue().To<int>(), UseSecondValue ? second.To<int>() : Number) != Inverse);
}

bool ViewModelIntValueCompareShow::Holds(int value, int other) const {
    switch (CompareType) {
        case CompareType::LESS: return value < other;
        case CompareType::EQUALS: return value == other;
        case CompareType::GREATER: return value > other;
    }
    // Reached only by a value outside the enum, which counts as a comparison that does not hold.
    return false;
}

DESCRIBE(CompareType) {
    using enum CompareType;
    type.Value("LESS", LESS).Value("EQUALS", EQUALS).Value("GREATER", GREATER);
}

DESCRIBE(ViewModelIntValueCompareShow) {
    using View = ViewModelIntValueCompareShow;
    type.Field("CompareType", &View::CompareType)
        .Field("Number", &View::Number)
        .Field("SecondMemberBinding", &View::SecondMemberBinding)
        .Field("UseSecondValue", &View::UseSecondValue)
        .Field("Inverse", &View::Inverse)
        .Field("ObjectToShow", &View::ObjectToShow);
}

}  // namespace Fernhollow
