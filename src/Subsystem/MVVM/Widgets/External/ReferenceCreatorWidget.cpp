/*
 * Loads one copy at a time for its subclasses and uses the handle's operation to tell the latest
 * load from those it replaced.
 */
#include "Subsystem/MVVM/Widgets/External/ReferenceCreatorWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void ReferenceCreatorWidget::Request(const std::string& key) {
    _cachedRef = key;
    // Resetting the handle also outdates a load still under way, even when the key is empty and no
    // new one starts.
    _lastHandle = {};
    if (key.empty()) return;

    _lastHandle = _assetManager->InstantiateAsync(key, MountPoint.Get());
    // The operation is captured by value, so each callback can compare its own load with the
    // latest at the time it arrives.
    _lastHandle.Then(this, [this, operation = _lastHandle.Operation()](SceneObject* object) {
        if (!object) return;
        if (operation == _lastHandle.Operation()) return Adopt(*object);
        _assetManager->ReleaseInstance(*object);
    });
}

void ReferenceCreatorWidget::ReleaseObject() {
    if (_cachedObject) _assetManager->ReleaseInstance(*_cachedObject);
    _cachedObject = nullptr;
}

DESCRIBE(ReferenceCreatorWidget) {
    type.Field("MountPoint", &ReferenceCreatorWidget::MountPoint).Inject(&ReferenceCreatorWidget::_assetManager);
}

}  // namespace Fernhollow
