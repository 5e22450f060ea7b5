/*
 * Sets an object's length, on each axis that has a fit mode, to the minimum or preferred length
 * that `Layout` reports for it.
 */
#include "Engine/Widgets/Layout/ContentFitter.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

void ContentFitter::Fit(Axis axis) {
    if (Mode(axis) == FitMode::Unconstrained) return;
    SceneObject& object = GetObject();
    const LayoutSize size = Layout::SizeOf(object, axis);
    // The other axis keeps its length, so the height is measured against the width just set.
    object.SetSize(WithAlong(object.Size(), axis, Mode(axis) == FitMode::MinSize ? size.min : size.preferred));
}

DESCRIBE(FitMode) {
    using enum FitMode;
    type.Value("Unconstrained", Unconstrained).Value("MinSize", MinSize).Value("PreferredSize", PreferredSize);
}

DESCRIBE(ContentFitter) {
    type.Field("width", &ContentFitter::_width).Field("height", &ContentFitter::_height);
}

}  // namespace Fernhollow::Engine
