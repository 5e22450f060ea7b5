/*
 * Collects quads in one list of vertices and splits it into runs by texture. Rectangles and
 * sprites are first made into quads, and all of them end in `AddQuad`, which keeps the runs and
 * their bounds up to date.
 */
#include "Engine/Render/Mesh.h"

namespace Fernhollow::Engine {

Color32 ToColor32(const Color& color) {
    const auto byte = [](float channel) {
        // Rounds to the nearest step, so 0.5 becomes 128. NaN fails the comparison and gives 0.
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Quad Mesh::MakeQuad(const Rect& rect, const Rect& uv, Color32 color) {
    return {{{rect.min, color, uv.min},
             {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}},
             {rect.max, color, uv.max},
             {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}}}};
}

void Mesh::Clear() {
    _vertices.clear();
    _parts.clear();
}

void Mesh::AddQuad(Texture* texture, const Quad& quad) {
    // Just the last run is compared: textures A, B, A make three parts, since joining the two As
    // would change the drawing order. The new part starts at the present end of the vertices, so
    // they must be inserted afterwards.
    if (_parts.empty() || _parts.back().texture != texture) _parts.push_back({texture, _vertices.size()});
    Part& part = _parts.back();
    part.vertexCount += quad.size();
    for (const Vertex& corner : quad) part.bounds.Add(corner.position);
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

void Mesh::AddRect(Texture* texture, const Rect& rect, const Rect& uv, const Color& color) {
    AddQuad(texture, MakeQuad(rect, uv, ToColor32(color)));
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, const Color& color, const Affine& placement) {
    Quad quad = MakeQuad(rect, sprite.Uv(), ToColor32(color));
    // Moving the corners one by one lets the placement turn the sprite as well.
    for (Vertex& corner : quad) corner.position = placement.Point(corner.position);
    AddQuad(sprite.texture, quad);
}

}  // namespace Fernhollow::Engine
