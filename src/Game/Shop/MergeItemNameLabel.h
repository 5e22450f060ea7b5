#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// Names the merge item that a reward or a price stands for, so that a card selling one says which. Any other element
/// leaves the label empty.
class MergeItemNameLabel final : public Component, public IExternalMVVMWidget {
public:
    void SetModel(const Value& value) override;

    Weak<Label> label;
};

}  // namespace Fernhollow
