#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/System/Maths/Rect.h"

namespace Fernhollow::Engine {

/// A distance inwards from each side of a rectangle. Content writes `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 TopRight() const { return {right, top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + BottomLeft(), rect.max - TopRight()}; }

    bool operator==(const Insets&) const = default;
};

/// One piece of art: a part of a texture, with its natural size in canvas units.
class Sprite final : public Asset {
public:
    /// Pixels, from the top left of the texture.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Texture coordinates: `min` is that of the sprite's bottom left corner and `max` that of its top right.
    Rect Uv() const;
    /// The natural size, around the pivot.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }

    Ref<Texture> texture;
    Region rect;
    Vec2 size{0};
    /// The frame that keeps its size when the sprite is sliced.
    Insets border;
    Vec2 pivot{0.5f};
};

}  // namespace Fernhollow::Engine
