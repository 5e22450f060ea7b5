/*
 * Lays the hole over one target, or stretches it along the line between two. `Place` works from
 * the stored target positions, both at the first showing and whenever polling finds a move.
 */
#include "General/Tutorials/Overlay/TutorialHoleView.h"

#include <cmath>
#include <numbers>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"

namespace Fernhollow {

void TutorialHoleView::ShowHoleIfNeed(const TutorialViewActivitySettings& settings, SceneObject& first,
                                      SceneObject* second) {
    if (!settings.NeedFade || !settings.NeedHole) return;
    Aim(settings, first, second);
    HoleImage->SetSprite(settings.HoleSprite ? settings.HoleSprite : HoleDefaultSprite);
    Place();
}

void TutorialHoleView::CheckTargets() {
    if (_first->CheckPosition() || (_second && _second->CheckPosition())) Place();
}

void TutorialHoleView::Place() {
    constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;
    const Vec2 from = _first->PositionOnTutorialCanvas();
    const Vec2 span = _second ? _second->PositionOnTutorialCanvas() - from : Vec2(0);

    SceneObject& hole = GetObject();
    // The size is set in the hole's own units, so the world span is converted before its length is
    // taken.
    const Vec2 localSpan = hole.LocalToWorld().Inverse().Vector(span);
    // For targets at (0, 0) and (30, 40) the centre is (15, 20) before the offset, the added width
    // is 50 at unit scale, and the angle is about 53 degrees. With one target the span is zero, so
    // the size and rotation are just those of the settings.
    hole.SetPosition(Shifted(from + span / 2.0f, _settings->HoleOffset));
    hole.SetSize(_settings->HoleSize + Vec2(std::hypot(localSpan.x, localSpan.y), 0));
    hole.SetRotation(_settings->HoleRotation + std::atan2(span.y, span.x) * DegreesPerRadian);
}

DESCRIBE(TutorialHoleView) {
    type.Field("HoleImage", &TutorialHoleView::HoleImage)
        .Field("HoleDefaultSprite", &TutorialHoleView::HoleDefaultSprite);
}

}  // namespace Fernhollow
