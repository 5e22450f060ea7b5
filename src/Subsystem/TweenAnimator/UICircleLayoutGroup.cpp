/*
 * Places objects at equal angles around a circle, gathering them afresh on each recalculation, so
 * a changed field takes effect at the next one.
 */
#include "Subsystem/TweenAnimator/UICircleLayoutGroup.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void UICircleLayoutGroup::Recalculate() {
    CollectRects();
    if (_rects.empty()) return;
    // Four objects and a startAngle of 0 give a step of 90, so they stand at 0, 90, 180 and 270
    // degrees; clockwise makes the step -90.
    const float step = (clockwise ? -360.0f : 360.0f) / static_cast<float>(_rects.size());
    for (size_t i = 0; i < _rects.size(); ++i) {
        _rects[i]->SetLocalPosition(radius * AngleToDirection(static_cast<float>(i) * step + startAngle));
        _rects[i]->SetScale(scale);
    }
}

void UICircleLayoutGroup::SetAngle(float angle) {
    startAngle = angle;
    Recalculate();
}

void UICircleLayoutGroup::SetRadius(float newRadius) {
    radius = newRadius;
    Recalculate();
}

void UICircleLayoutGroup::SetScale(float newScale) {
    scale = newScale;
    Recalculate();
}

void UICircleLayoutGroup::Update() {
    if (forceRecalculate) Recalculate();
}

void UICircleLayoutGroup::CollectRects() {
    const auto& children = GetObject().Children();
    useChilds ? _rects.assign(children.begin(), children.end()) : _rects.assign(targets.begin(), targets.end());
    // Filtered before the step is worked out, so the remaining objects close the gap: with one of
    // four switched off, the step is 120 degrees, not 90.
    std::erase_if(_rects, [](const SceneObject* rect) { return !rect || !rect->ActiveSelf(); });
}

DESCRIBE(UICircleLayoutGroup) {
    type.Field("radius", &UICircleLayoutGroup::radius)
        .Field("startAngle", &UICircleLayoutGroup::startAngle)
        .Field("scale", &UICircleLayoutGroup::scale)
        .Field("clockwise", &UICircleLayoutGroup::clockwise)
        .Field("useChilds", &UICircleLayoutGroup::useChilds)
        .Field("targets", &UICircleLayoutGroup::targets)
        .Field("forceRecalculate", &UICircleLayoutGroup::forceRecalculate);
}

}  // namespace Fernhollow
