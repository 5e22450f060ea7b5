#pragma once

#include "Engine/Text/Label.h"
#include "Subsystem/Localize/Term.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Takes the value for a term and shows its text.
class ViewModelLocalizedText final : public ViewModel {
public:
    Weak<Label> label;
    /// Optional; {0} in its text stands for that of the value.
    Term templateTerm;

    void Refresh() override;
};

}  // namespace Fernhollow
