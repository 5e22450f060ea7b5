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
    /// Optional: an object that hides while the value gives no text, such as the badge around the label.
    Weak<SceneObject> hideWhenEmpty;

    void Refresh() override;
};

}  // namespace Fernhollow
