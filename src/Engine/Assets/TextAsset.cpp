/*
 * Registers the asset's one field with reflection, under the name text.
 */
#include "Engine/Assets/TextAsset.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

DESCRIBE(TextAsset) {
    type.Field("text", &TextAsset::Text);
}

}  // namespace Fernhollow::Engine
