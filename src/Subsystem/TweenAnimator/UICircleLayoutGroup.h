#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// Spreads its children, or a list of objects, evenly on a circle. Those that are switched off are left out.
class UICircleLayoutGroup final : public Component {
public:
    static Vec2 AngleToDirection(float degrees) { return Rotated({1, 0}, degrees); }

    void Recalculate();
    void SetAngle(float angle);
    void SetRadius(float newRadius);
    void SetScale(float newScale);

    float radius = 1;
    float startAngle = 0;
    float scale = 1;
    bool clockwise = false;
    bool useChilds = false;
    std::vector<Weak<SceneObject>> targets;
    /// Recalculates every frame.
    bool forceRecalculate = false;

private:
    void WhenWoken() override { Recalculate(); }
    void Update() override;
    void CollectRects();

    std::vector<SceneObject*> _rects;
};

}  // namespace Fernhollow
