#pragma once

#include "Engine/Async/Task.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class DialogController;
class MessengerWindowModel;

/// Runs a `DialogController` for the chain of a `MessengerWindowModel`, and closes when that has ended.
class DialogWindowOld final : public UIWindow {
public:
    Weak<Fernhollow::DialogController> DialogController;

    void SetModel(IModel* model) override;
    void InvokeShow() override;
    void InvokeHide() override;

private:
    Task<> CloseSoon();

    Ref<MessengerWindowModel> _model;
};

}  // namespace Fernhollow
