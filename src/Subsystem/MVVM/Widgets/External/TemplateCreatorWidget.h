#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

/// Shows a copy of the template that it is given.
class TemplateCreatorWidget final : public Component, public IExternalMVVMWidget {
public:
    Weak<SceneObject> MountPoint;

    void SetModel(const Value& value) override;

private:
    Ref<SceneObject> _cachedTemplate;
    Weak<SceneObject> _cachedObject;
};

}  // namespace Fernhollow
