#pragma once

#include "Engine/Async/Task.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {
namespace Engine {
class DiContainer;
}
class AssetsManager;

/// A handle to a template's instance that is on its way. It can be released at any time, even before that arrives.
/// The instance is injected once more after the asset service has made it, so its `Construct` may run twice.
class TemplateWrapper final : public virtual Object {
public:
    /// Starts the instantiation. `AsyncTemplateFactory` makes these.
    TemplateWrapper(AssetsManager& assetManager, DiContainer& diContainer,
                    const ReferencedAsset<SceneObject>& reference, SceneObject* parent);

    const ReferencedAsset<SceneObject>& CachedRef() const { return _cachedRef; }
    /// Null until the instance arrives, and again after `Release`.
    SceneObject* Result() const { return _result; }

    /// Waits for the injected instance. Gives null when there will be none: after `Release`, or a failure.
    Task<Ref<SceneObject>> GetResult();
    /// Gives the instance back, now or the moment that it arrives.
    void Release();

private:
    Task<> Create(SceneObject* parent);

    Ref<AssetsManager> _assetManager;
    Weak<DiContainer> _diContainer;
    ReferencedAsset<SceneObject> _cachedRef;
    Task<> _creation;
    bool _released = false;
    bool _templateCreated = false;
    Weak<SceneObject> _result;
};

}  // namespace Fernhollow
