/*
 * Narrows the inherited clip to the padded rectangle on the screen, so nested masks can only make
 * it smaller.
 */
#include "Engine/Render/RectMask.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void RectMask::Modify(RenderState& state) const {
    const Rect area = _padding.Shrink(GetObject().LocalRect());
    // An area that the padding has used up is replaced before it is mapped.
    state.clip = state.clip.Intersection(area.IsEmpty() ? Bounds() : Bounds{area.min, area.max}.Mapped(state.toScreen));
}

DESCRIBE(RectMask) {
    type.Field("padding", &RectMask::_padding);
}

}  // namespace Fernhollow::Engine
