/*
 * Returns a new wrapper for each call; the wrapper's constructor starts the instantiation, so
 * nothing here waits for the instance.
 */
#include "Modules/Tools/AsyncTemplateFactory.h"

#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

Ref<TemplateWrapper> AsyncTemplateFactory::Create(const ReferencedAsset<SceneObject>& reference, SceneObject* parent) {
    return New<TemplateWrapper>(_assetsManager, _container, reference, parent);
}

DESCRIBE(AsyncTemplateFactory) {}

}  // namespace Fernhollow
