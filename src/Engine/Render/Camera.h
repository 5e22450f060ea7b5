#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Affine.h"
#include "Engine/System/Maths/Color.h"
#include "Engine/System/Maths/Rect.h"

namespace Fernhollow::Engine {

/// The portrait screen that the game is designed for, in canvas units.
constexpr Vec2 ReferenceScreen{1080, 1920};

/// Looks at the world from its object's position. Screen points are pixels from the bottom left.
///
/// By default a world unit is a canvas unit. A screen taller than the reference shows more at the top and bottom, and
/// a wider one more at the sides.
class Camera final : public Component {
public:
    /// The one camera that everything is drawn through: the latest enabled, or else a default one at the origin.
    static Camera& Main();

    /// Half the height of the world that the reference screen shows.
    float OrthographicSize() const { return _orthographicSize; }
    Color Background() const { return _background; }

    float PixelsPerUnit() const;
    /// What the screen shows of the world.
    Rect View() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Point(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().min + screen / PixelsPerUnit(); }

private:
    friend Description<Camera>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    float _orthographicSize = ReferenceScreen.y / 2;
    Color _background{0.99f, 0.95f, 0.85f};
    bool _isPlaced = true;
};

}  // namespace Fernhollow::Engine
