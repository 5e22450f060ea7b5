#pragma once

#include "Modules/Tools/TemplateWrapper.h"

namespace Fernhollow {

/// Starts instantiating templates and hands out the handles at once, so that a view can keep showing its old instance
/// until the new one is ready.
class AsyncTemplateFactory final : public virtual Object {
public:
    AsyncTemplateFactory(AssetsManager& assetsManager, DiContainer& container)
        : _assetsManager(assetsManager), _container(container) {}

    Ref<TemplateWrapper> Create(const ReferencedAsset<SceneObject>& reference, SceneObject* parent);

private:
    AssetsManager& _assetsManager;
    DiContainer& _container;
};

}  // namespace Fernhollow
