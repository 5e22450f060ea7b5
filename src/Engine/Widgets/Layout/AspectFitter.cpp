/*
 * Gives an object a size with a fixed ratio of width to height, taken from a set value or else
 * from its preferred size. Two modes measure against the parent, the other two derive one of the
 * object's lengths from the other.
 */
#include "Engine/Widgets/Layout/AspectFitter.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

// The axis is ignored: both lengths are set in each pass, since either may depend on the other.
void AspectFitter::Fit(Axis) {
    SceneObject& object = GetObject();
    const float ratio = EffectiveRatio();
    if (ratio <= 0 || !object.Parent()) return;
    // Stretched over the parent, the object is resized with it and so learns when to fit again.
    if (_mode == AspectMode::FitInParent || _mode == AspectMode::CoverParent) object.SetAnchors(Vec2(0), Vec2(1));
    object.SetSize(FittedSize(ratio));
}

float AspectFitter::EffectiveRatio() const {
    if (_ratio > 0) return _ratio;
    const float height = Layout::SizeOf(GetObject(), Axis::Vertical).preferred;
    // Content of 200 by 100 gives 2. Without a height the result is 0, and `Fit` leaves the object
    // alone.
    return height > 0 ? Layout::SizeOf(GetObject(), Axis::Horizontal).preferred / height : 0;
}

Vec2 AspectFitter::FittedSize(float ratio) const {
    const Vec2 own = GetObject().Size();
    const Vec2 parent = GetObject().Parent()->Size();
    const Vec2 shape(ratio, 1);
    switch (_mode) {
        // With ratio 2 in a parent of 300 by 200, the smaller height of 150 and 200 gives 300 by
        // 150, which fits; the larger gives 400 by 200, which covers.
        case AspectMode::FitInParent: return shape * std::min(parent.x / ratio, parent.y);
        case AspectMode::CoverParent: return shape * std::max(parent.x / ratio, parent.y);
        case AspectMode::WidthControlsHeight: return {own.x, own.x / ratio};
        case AspectMode::HeightControlsWidth: return shape * own.y;
    }
    return own;
}

DESCRIBE(AspectMode) {
    using enum AspectMode;
    type.Value("FitInParent", FitInParent).Value("CoverParent", CoverParent);
    type.Value("WidthControlsHeight", WidthControlsHeight).Value("HeightControlsWidth", HeightControlsWidth);
}

DESCRIBE(AspectFitter) {
    type.Field("mode", &AspectFitter::_mode).Field("ratio", &AspectFitter::_ratio);
}

}  // namespace Fernhollow::Engine
