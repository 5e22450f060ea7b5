/*
 * Creates the mount that a holder shows its template in, and routes each finished instance to the
 * subclass's Bind.
 */
#include "Submodule/PetViews/TemplateHolder.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TemplateHolder::Construct(AsyncTemplateFactory& factory) {
    // Has to run before Show or Clear, which use the mount unchecked. A second call keeps the
    // existing mount.
    if (!_mount) _mount = New<TemplateMount>(factory, _parent ? *_parent : GetObject());
}

void TemplateHolder::Show(const ReferencedAsset<SceneObject>& reference) {
    _mount->Show(reference, [this](SceneObject& instance) { Bind(instance); }).SetOwner(*this);
}

DESCRIBE(TemplateHolder) {
    type.Field("_parent", &TemplateHolder::_parent);
}

}  // namespace Fernhollow
