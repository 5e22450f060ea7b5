/*
 * Turns the given reference into a key and loads its template through the base class.
 */
#include "Subsystem/MVVM/Widgets/External/TemplateFromRefCreatorWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

void TemplateFromRefCreatorWidget::SetModel(const Value& value) {
    const auto* reference = value.As<ReferencedAsset<SceneObject>>();
    const std::string key = reference ? reference->RuntimeKey() : "";
    // An equal key means that the copy is already shown or still loading.
    if (key == _cachedRef) return;
    // The old copy goes before the load starts, so nothing is shown in the meantime.
    ReleaseObject();
    Request(key);
}

DESCRIBE(TemplateFromRefCreatorWidget) {}

}  // namespace Fernhollow
