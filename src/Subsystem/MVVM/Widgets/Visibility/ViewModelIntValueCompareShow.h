#pragma once

#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

enum class CompareType { LESS = 0, EQUALS = 1, GREATER = 2 };

/// Shows an object while an `int` is less than, equal to or greater than a number or a second member.
class ViewModelIntValueCompareShow final : public ViewModel {
public:
    Fernhollow::CompareType CompareType = CompareType::LESS;
    int Number = 0;
    /// Must be bound to an `int` even when it is not used, or nothing is compared.
    MemberBinding SecondMemberBinding;
    bool UseSecondValue = false;
    bool Inverse = false;
    Weak<SceneObject> ObjectToShow;

    void SetModel(IModel* model) override;
    void Refresh() override;

private:
    void Compare();
    bool Holds(int value, int other) const;
};

}  // namespace Fernhollow
