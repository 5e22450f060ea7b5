/*
 * Works out the scroll position that centres a point or an item, and goes there at once or over
 * time. An item is first turned into a point of the content, so one calculation serves both. The
 * timed routines share `Glide`, and their target is fixed at the call: content that moves or grows
 * afterwards does not change it.
 */
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"

#include <algorithm>
#include <optional>

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

namespace ScrollRectFocusExtensions {
namespace {

// The point is put half a view from the edge, as a share of the distance that can be scrolled.
// With a view of 100 and content of 300, point 150 gives (150 - 50) / 200 = 0.5, and point 20
// gives -0.15, held at 0. Content no larger than the view takes `otherwise`, which also avoids
// dividing by zero.
float Centred(float point, float content, float view, float otherwise) {
    return view < content ? std::clamp((point - view / 2) / (content - view), 0.f, 1.f) : otherwise;
}

Routine Glide(ScrollView& view, Vec2 target, std::optional<float> scale, float totalTime) {
    const Vec2 start = view.NormalizedPosition();
    const Vec2 startScale = view.Content().Scale();
    view.StopMovement();
    // A time of zero or less skips the loop, and with it the division, and lands on the target at
    // once.
    for (float t = 0; totalTime > 0 && t <= 1;) {
        t += Time::Delta() / totalTime;
        const float share = std::min(t, 1.f);
        // Starts and ends gently: a share of 0.25 becomes 0.156, and 0.5 stays 0.5.
        const float eased = share * share * (3 - 2 * share);
        // The scale goes first, because what a normalised position means depends on the scaled
        // size of the content.
        if (scale) view.Content().SetScale(startScale + (Vec2(*scale) - startScale) * eased);
        view.SetNormalizedPosition(start + (target - start) * eased);
        co_await NextFrame();
    }
    if (scale) view.Content().SetScale(*scale);
    view.SetNormalizedPosition(target);
}

}  // namespace

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint) {
    Vec2 position = view.NormalizedPosition();
    const SceneObject& content = view.Content();
    // The point comes in unscaled content units, so it is scaled like the size before the two are
    // compared with the view.
    const Vec2 point = focusPoint * content.Scale();
    const Vec2 size = content.Size() * content.Scale();
    const Vec2 viewSize = content.Parent()->Size();
    if (view.Horizontal) position.x = Centred(point.x, size.x, viewSize.x, position.x);
    if (view.Vertical) position.y = Centred(point.y, size.y, viewSize.y, position.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const SceneObject& item) {
    // Pending layout is carried out first, or the item's old place would be measured.
    Layout::Flush();
    const SceneObject& content = view.Content();
    const Vec2 centre = content.InverseTransformPoint(item.TransformPoint(item.LocalRect().Center()));
    // Local points are measured from the pivot, and this moves the origin to the lower left
    // corner: at width 400 and pivot 0.5, x = -50 becomes 150.
    return CalculateFocusedScrollPosition(view, centre + content.Size() * content.Pivot());
}

void FocusAtPoint(ScrollView& view, Vec2 focusPoint) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(ScrollView& view, const SceneObject& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Routine LerpToScrollPositionRoutine(ScrollView& view, Vec2 target, float totalTime) {
    return Glide(view, target, std::nullopt, totalTime);
}

Routine LerpToScrollPositionAndScaleRoutine(ScrollView& view, const SceneObject& item, float scale, float totalTime) {
    SceneObject& content = view.Content();
    const Vec2 startScale = content.Scale();
    // The final scale is put on just long enough to measure the target under it, then taken off so
    // that `Glide` starts from the present one.
    content.SetScale(scale);
    const Vec2 target = CalculateFocusedScrollPosition(view, item);
    content.SetScale(startScale);
    return Glide(view, target, scale, totalTime);
}

Routine FocusAtPointRoutine(ScrollView& view, Vec2 focusPoint, float time) {
    return LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, focusPoint), time);
}

Routine FocusOnItemRoutine(ScrollView& view, const SceneObject& item, float time) {
    return LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, item), time);
}

Routine FocusOnItemAndScaleRoutine(ScrollView& view, const SceneObject& item, float scale, float time) {
    return LerpToScrollPositionAndScaleRoutine(view, item, scale, time);
}

}  // namespace ScrollRectFocusExtensions

}  // namespace Fernhollow
