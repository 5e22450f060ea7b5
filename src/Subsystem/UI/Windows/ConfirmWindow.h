#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class ConfirmWindowModel final : public BaseModel {
public:
    std::string confirmText;
};

/// Shows a text for the player to acknowledge. Any other model leaves its views bound to nothing.
class ConfirmWindow final : public UIWindow {
public:
    void SetModel(IModel* model) override;

private:
    Ref<ConfirmWindowModel> _model;
};

}  // namespace Fernhollow
