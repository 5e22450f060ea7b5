#pragma once

#include "Engine/Render/Graphics/Ribbon.h"
#include "Engine/Render/Graphics/WorldGraphic.h"
#include "Engine/System/Maths/Curve.h"
#include "Engine/System/Maths/Gradient.h"

namespace Fernhollow::Engine {

/// A fading band that the object leaves behind it in the world. It starts afresh whenever it is enabled.
class Trail final : public WorldGraphic {
public:
    void Clear();

    /// How many seconds a point lasts.
    float time = 0.3f;
    /// In world units, as is the distance between points.
    float width = 30;
    float minDistance = 8;
    /// These two run from the head (0) to the tail (1).
    Curve widthOverLife{{{0, 1}, {1, 0}}};
    Gradient colorOverLife;
    Ref<Sprite> sprite;
    BlendMode blend = BlendMode::Normal;

private:
    struct Mark {
        Vec2 position;
        float time;
    };

    void WhenEnabled() override { Clear(); }
    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;

    /// Oldest first.
    std::vector<Mark> _marks;
    std::optional<Vec2> _lastMarked;
    std::vector<RibbonPoint> _ribbon;
};

}  // namespace Fernhollow::Engine
