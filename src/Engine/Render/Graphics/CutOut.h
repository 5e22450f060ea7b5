#pragma once

#include "Engine/Render/Graphic.h"

namespace Fernhollow::Engine {

/// Fills its rectangle with its colour, except for a soft, rounded hole where another object's rectangle is. The hole
/// follows that object as it moves, turns and grows, and closes while it is switched off. Taps pass through all of
/// it; as a raycast target, only through the hole.
class CutOut final : public Graphic {
public:
    CutOut() { raycastTarget = false; }

    void SetHole(SceneObject* hole) { Change(_hole, hole); }

    bool Covers(Vec2 point) const override;

private:
    friend Description<CutOut>;

    /// The hole's rectangle, and the mapping from its space to this object's.
    struct Opening {
        Rect rect;
        Affine placement;

        bool operator==(const Opening&) const = default;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void FollowHole() { Change(_opening, FindOpening()); }
    std::optional<Opening> FindOpening() const;
    void BuildMesh(Mesh& mesh) override;

    Weak<SceneObject> _hole;
    /// Cut down to half the hole's shorter side, which makes a circle or a capsule.
    float _cornerRadius = 48;
    /// How far outside the hole the colour reaches its full strength.
    float _softness = 36;
    std::optional<Opening> _opening;
};

}  // namespace Fernhollow::Engine
