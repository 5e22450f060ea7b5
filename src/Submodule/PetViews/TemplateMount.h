#pragma once

#include <functional>

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

class AsyncTemplateFactory;
class TemplateWrapper;

/// A place that shows one template at a time. The old instance stays until the new one is there, so that a change shows
/// no empty frame.
class TemplateMount final : public virtual Object {
public:
    using Binder = std::function<void(SceneObject& instance)>;

    TemplateMount(AsyncTemplateFactory& factory, SceneObject& parent) : _factory(factory), _parent(parent) {}

    /// A reference that is not set empties the place. The one that is showing already is only bound again.
    Task<> Show(ReferencedAsset<SceneObject> reference, Binder bind = {});
    void Clear();

private:
    Weak<AsyncTemplateFactory> _factory;
    Weak<SceneObject> _parent;
    Ref<TemplateWrapper> _wrapper;
};

}  // namespace Fernhollow
