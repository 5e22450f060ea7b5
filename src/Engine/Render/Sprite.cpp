/*
 * Converts a sprite's pixel region to texture coordinates and describes the sprite's data for
 * reflection.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

Rect Sprite::Uv() const {
    // Without a texture the page counts as one pixel, which avoids dividing by zero.
    const Vec2 page = texture ? texture->Size() : Vec2Int(1);
    // The region is measured from the top, so the bottom edge has the larger y. On a page 100
    // high, y = 10 and height = 20 give 0.3 for `min` and 0.1 for `max`.
    return {Vec2(rect.x, rect.y + rect.height) / page, Vec2(rect.x + rect.width, rect.y) / page};
}

DESCRIBE(Insets) {
    type.Field("left", &Insets::left)
        .Field("top", &Insets::top)
        .Field("right", &Insets::right)
        .Field("bottom", &Insets::bottom);
}

DESCRIBE(Sprite::Region) {
    using Region = Sprite::Region;
    type.Field("x", &Region::x).Field("y", &Region::y).Field("width", &Region::width).Field("height", &Region::height);
}

DESCRIBE(Sprite) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("size", &Sprite::size)
        .Field("border", &Sprite::border)
        .Field("pivot", &Sprite::pivot);
}

}  // namespace Fernhollow::Engine
