/*
 * Swaps the shown copy whenever a different template is given, and removes it when the value is
 * not a SceneObject.
 */
#include "Subsystem/MVVM/Widgets/External/TemplateCreatorWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

void TemplateCreatorWidget::SetModel(const Value& value) {
    auto* original = value.As<SceneObject>();
    // The same template again keeps the present copy, and so does null after null.
    if (original == _cachedTemplate) return;
    _cachedTemplate = original;
    if (_cachedObject) _cachedObject->Destroy();
    _cachedObject = original ? &Instantiate(*original, MountPoint) : nullptr;
}

DESCRIBE(TemplateCreatorWidget) {
    type.Field("MountPoint", &TemplateCreatorWidget::MountPoint);
}

}  // namespace Fernhollow
