#pragma once

#include <string>

#include "Engine/Text/Label.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows the value as text.
class ViewModelText final : public ViewModel {
public:
    Weak<Label> label;
    /// Optional; {0} stands for the value. Content calls it "template".
    std::string format;

    void Refresh() override;
};

}  // namespace Fernhollow
