/*
 * Registers the two corners with reflection as `min` and `max`.
 */
#include "Engine/System/Maths/Rect.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

DESCRIBE(Rect) {
    type.Field("min", &Rect::min).Field("max", &Rect::max);
}

}  // namespace Fernhollow::Engine
