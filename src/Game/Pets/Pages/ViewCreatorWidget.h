#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

class ViewModel;

/// Makes a bound view once there is a model for it, and takes it away when there is none.
class ViewCreatorWidget final : public Component, public IExternalMVVMWidget {
public:
    void SetModel(const Value& value) override;

private:
    friend Description<ViewCreatorWidget>;

    void RemoveView();

    Ref<ViewModel> _template;
    Weak<SceneObject> _container;
    Weak<ViewModel> _view;
};

}  // namespace Fernhollow
