/*
 * Destroys a template's tree along with it, and describes both asset types.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

Template::~Template() {
    _root->DestroyNow();
}

DESCRIBE(Template) {}
DESCRIBE(SceneAsset) {}

}  // namespace Fernhollow::Engine
