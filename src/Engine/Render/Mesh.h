#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Batching/ConvexPolygon.h"
#include "Engine/Render/Sprite.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {

Color32 ToColor32(const Color& color);

/// What a graphic looks like: convex quads, drawn in the order they were added. No texture means flat colour.
/// Clearing keeps the memory, so building again does not allocate.
class Mesh {
public:
    /// A run of quads with one texture.
    struct Part {
        Ref<Texture> texture;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        Bounds bounds;
    };

    /// `uv.min` goes to the rectangle's bottom left corner and `uv.max` to its top right.
    static Quad MakeQuad(const Rect& rect, const Rect& uv, Color32 color = {});

    void Clear();

    /// The corners go round the quad, either way.
    void AddQuad(Texture* texture, const Quad& quad);
    void AddRect(Texture* texture, const Rect& rect, const Rect& uv, const Color& color = {});
    /// Stretches the sprite over the rectangle, which the placement then moves.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color = {}, const Affine& placement = {});

    const std::vector<Part>& Parts() const { return _parts; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Vertex> Vertices(const Part& part) const {
        return Vertices().subspan(part.firstVertex, part.vertexCount);
    }

    BlendMode blend = BlendMode::Normal;
    /// The vertices are places in the world instead of in the object's own space.
    bool inWorldSpace = false;
    /// The object's origin is drawn on the nearest whole pixel, which keeps small text sharp.
    bool snapsToPixels = false;

private:
    std::vector<Vertex> _vertices;
    std::vector<Part> _parts;
};

}  // namespace Fernhollow::Engine
