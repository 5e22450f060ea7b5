#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

namespace Engine {
class Button;
}  // namespace Engine

class AssetsManager;
class BankGroup;
class BankSettings;

/// Shows one bank group. It keeps the first that it is given, so each group needs a window type of its own.
class BankGroupWindow final : public UIWindow {
public:
    void Construct(AssetsManager& assetsManager);

    void SetModel(IModel* model) override;
    /// Buys the group's first item.
    void InvokeBuy(SceneObject* origin);

private:
    friend Description<BankGroupWindow>;

    Weak<Button> _buyButton;
    Weak<BankSettings> _settings;
    Ref<BankGroup> _currentGroup;
};

}  // namespace Fernhollow
