#pragma once

#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Render/Graphics/LineRenderer.h"

namespace Fernhollow {

/// A line between two objects, such as a slot's button and the place that it dresses.
class LineView final : public Component {
public:
    void Render();

private:
    friend Description<LineView>;

    Weak<SceneObject> _firstPoint;
    Weak<SceneObject> _secondPoint;
    Weak<LineRenderer> _lineRenderer;
};

/// Draws its lines again whenever the skeleton has moved.
class LinesViewController final : public Component {
private:
    friend Description<LinesViewController>;

    void WhenWoken() override;

    std::vector<Weak<LineView>> _lines;
    Weak<SkeletonGraphic> _skeletonDisplay;
};

}  // namespace Fernhollow
