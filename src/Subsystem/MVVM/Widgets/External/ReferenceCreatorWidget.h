#pragma once

#include <string>

#include "Engine/Assets/OperationHandle.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

class AssetsManager;

/// The base of widgets that load a template by its key and show one copy of it. When loads overlap the latest wins,
/// and the others' copies are released as they arrive.
class ReferenceCreatorWidget : public Component, public IExternalMVVMWidget {
public:
    Weak<SceneObject> MountPoint;

protected:
    /// Starts loading, and abandons any earlier load. The empty key loads nothing. The present copy stays.
    void Request(const std::string& key);
    /// The copy of the latest request has arrived.
    virtual void Adopt(SceneObject& object) = 0;
    /// Destroys the present copy, if there is one.
    void ReleaseObject();

    /// The key of the latest request.
    std::string _cachedRef;
    Weak<SceneObject> _cachedObject;

private:
    friend Description<ReferenceCreatorWidget>;

    Weak<AssetsManager> _assetManager;
    OperationHandle<SceneObject> _lastHandle;
};

}  // namespace Fernhollow
