/*
 * A widget that holds a toolbox group and buys it, either from its button or through a direct call
 * to BuyAction.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

namespace Engine {
class Button;
}  // namespace Engine

class BankToolboxGroup;

/// Buys a whole toolbox.
class BankToolboxGroupWidget final : public Component, public IExternalMVVMWidget {
public:
    void SetModel(const Value& value) override;
    void BuyAction();

private:
    friend Description<BankToolboxGroupWidget>;

    void WhenWoken() override;

    Weak<Button> _buyButton;
    // Null until SetModel stores a group; BuyAction checks for that.
    Ref<BankToolboxGroup> _groupModel;
};

}  // namespace Fernhollow
