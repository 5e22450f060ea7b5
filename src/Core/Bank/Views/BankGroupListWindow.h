#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class AssetsManager;
class BankModel;
class BankSettings;

/// Lists the bank's groups of some categories.
class BankGroupListWindow final : public UIWindow {
public:
    void Construct(AssetsManager& assetsManager);

    /// Without a `BankModel` it shows where currency is sold.
    void SetModel(IModel* model) override;

private:
    Weak<BankSettings> _settings;
    Ref<BankModel> _model;
};

}  // namespace Fernhollow
