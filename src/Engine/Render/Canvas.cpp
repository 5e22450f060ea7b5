/*
 * Fits the object of a root canvas to the camera's view, and sets the depth, clipping and raycasts
 * that the graphics below a canvas inherit. The fitting runs on enabling and at each late update,
 * and also settles whether the canvas is a root, which `Modify` then reads.
 */
#include "Engine/Render/Canvas.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {

Canvas* Canvas::RootOf(const SceneObject& object) {
    // The search climbs to the top first, so a canvas counts only when no enabled one lies above
    // it.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    if (outer) return outer;
    // One that is switched off is kept for later and must not change how its tree is measured meanwhile.
    Canvas* own = object.GetComponent<Canvas>();
    return own && own->Enabled() ? own : nullptr;
}

Canvas::Canvas(const std::string& sortingLayer, int sortingOrder) : _overrideSorting(true), _fillsView(false) {
    SetSortingLayer(sortingLayer);
    SetSortingOrder(sortingOrder);
}

void Canvas::SetSortingLayer(const std::string& name) {
    _sortingLayer = name;
    // Sorting compares the layer's number; the name is kept beside it for the property to give
    // back.
    Change(_depth.layer, Depth::LayerNamed(name));
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = match;
    if (IsActiveAndEnabled()) FillView();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* root = RootOf(GetObject()); root && root != this) return root->ScaleFactor();
    const Vec2 scale = Vec2(glm::max(Device::Current().ScreenSize(), 1)) / _referenceSize;
    // Blends the two ratios by powers: a match of 0 gives the width's, 1 the height's, and 0.5
    // their geometric mean, so ratios of 1 and 4 give 2.
    return scale.x * std::pow(scale.y / scale.x, _matchWidthOrHeight);
}

void Canvas::Modify(RenderState& state) const {
    state.canvasTakesRaycasts = _raycasts;
    if (_isRoot || _overrideSorting) state.depth = _depth;
    // What is lifted out of the order of the tree is lifted out of its masks too, as a dragged item must be.
    if (_overrideSorting) state.clip = Bounds::Everything();
}

void Canvas::FillView() {
    SceneObject& object = GetObject();
    // Asked anew each time, since a canvas further up may have been switched on or off.
    Change(_isRoot, RootOf(object) == this);
    if (!_isRoot || !_fillsView) return;

    const Camera& camera = Camera::Main();
    const Rect view = camera.View();
    // Pixels to a canvas unit over pixels to a world unit leaves world units to a canvas unit. A
    // screen of 2160 by 1920 with default settings gives 2 / 1 = 2, and the object becomes 1080 by
    // 960 canvas units.
    const float scale = ScaleFactor() / camera.PixelsPerUnit();
    object.SetScale(scale);
    object.SetSize(view.Size() / scale);
    object.SetPosition(view.PointAt(object.Pivot()));
}

DESCRIBE(Canvas) {
    type.Property("sortingLayer", &Canvas::SortingLayer, &Canvas::SetSortingLayer).Stored();
    type.Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder).Stored();
    type.Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("raycasts", &Canvas::_raycasts)
        .Field("fillsView", &Canvas::_fillsView)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
}

}  // namespace Fernhollow::Engine
