#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

namespace Engine {
class Label;
}  // namespace Engine

class BankGroup;

/// Counts down to a group's next refill.
class BankGroupWidget final : public Component, public IExternalMVVMWidget {
public:
    void SetModel(const Value& value) override;

private:
    friend Description<BankGroupWidget>;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void UpdateTimer();

    Weak<Label> timerText;
    Ref<BankGroup> _groupModel;
};

}  // namespace Fernhollow
