/*
 * Registers the tap area for reflection, without fields of its own.
 */
#include "Engine/Render/Graphics/TapArea.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

DESCRIBE(TapArea) {}

}  // namespace Fernhollow::Engine
