/*
 * Gathers mesh parts into batches that share a texture and blend mode, so that fewer draws are
 * needed. `Add` clips each part, lets `BatchFor` choose a batch and appends the placed vertices
 * there. A part may join an older batch only if nothing in the batches after it overlaps the part,
 * which keeps the picture the same. `Clear` starts over but keeps the memory for reuse.
 */
#include "Engine/Render/Batching/Batcher.h"

#include <algorithm>

namespace Fernhollow::Engine {
namespace {

/// Neighbours that meet edge to edge overlap by a rounding error, which must not keep them out of one batch.
constexpr float Slack = 0.01f;

Color32 Multiply(Color32 a, Color32 b) {
    // Adding 255 before the shift keeps full brightness exact: 255 times 255 gives 255, and zero
    // stays zero.
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 255) >> 8); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Vertex Placed(const Vertex& vertex, const Affine& placement, Color32 color) {
    return {placement.Point(vertex.position), Multiply(vertex.color, color), vertex.uv};
}

void Append(std::vector<Vertex>& out, std::span<const Vertex> vertices, const Affine& placement, Color32 color) {
    // The position comes from `insert` because growing the vector invalidates older iterators.
    const auto added = out.insert(out.end(), vertices.begin(), vertices.end());
    if (color == Color32()) {
        std::for_each(added, out.end(),
                      [placement](Vertex& vertex) { vertex.position = placement.Point(vertex.position); });
    } else {
        std::for_each(added, out.end(),
                      [placement, color](Vertex& vertex) { vertex = Placed(vertex, placement, color); });
    }
}

void AppendClipped(std::vector<Vertex>& out, std::span<const Vertex> vertices, const Affine& placement, Color32 color,
                   const Bounds& clip) {
    const auto append = [&out](const Quad& quad) { out.insert(out.end(), quad.begin(), quad.end()); };
    // Vertices come in groups of four. A quad inside the clip is kept whole, one across its border
    // is cut into new quads, and one outside is dropped.
    for (size_t first = 0; first < vertices.size(); first += 4) {
        Quad quad;
        Bounds box;
        for (size_t i = 0; i < 4; ++i) {
            quad[i] = Placed(vertices[first + i], placement, color);
            box.Add(quad[i].position);
        }
        if (clip.Contains(box)) {
            append(quad);
        } else if (clip.Overlaps(box)) {
            ConvexPolygon(quad).KeepInside(clip).ForEachQuad(append);
        }
    }
}

}  // namespace

void Batcher::Clear() {
    for (size_t index = 0; index < _count; ++index) {
        // Remembers the largest sizes so far, so that `Open` can reserve them and batches seldom
        // have to grow.
        _room = std::max(_room, _batches[index].vertices.capacity());
        if (_footprints[index].Capacity() > _footprints[_largestFootprint].Capacity()) _largestFootprint = index;
    }
    _count = 0;
}

void Batcher::Add(const Mesh& mesh, const Affine& placement, const Color& color, const Bounds& clip) {
    const Color32 bytes = ToColor32(color);
    for (const Mesh::Part& part : mesh.Parts()) {
        const Bounds box = part.bounds.Mapped(placement);
        const Bounds visible = box.Intersection(clip);
        if (!visible.HasArea()) continue;

        // Boxes from 0 to 10 and from 10 to 20 are recorded as 0.01 to 9.99 and 10.01 to 19.99, so
        // they do not overlap.
        Batch& batch = BatchFor(part.texture, mesh.blend, {visible.min + Slack, visible.max - Slack});
        if (clip.Contains(box)) {
            Append(batch.vertices, mesh.Vertices(part), placement, bytes);
        } else {
            AppendClipped(batch.vertices, mesh.Vertices(part), placement, bytes, clip);
        }
    }
}

Batch& Batcher::BatchFor(Texture* texture, BlendMode blend, const Bounds& box) {
    const auto suits = [&](size_t index) {
        return _batches[index].texture == texture && _batches[index].blend == blend;
    };
    size_t earliest = 0;
    while (earliest < _count && !suits(earliest)) ++earliest;

    // Walks from the newest batch back and keeps the oldest match reached before an overlap. With
    // batches A, B and a new part for A, it joins the first if B does not touch it; otherwise a
    // third is opened. The match is tested before the overlap, since adding to the overlapping
    // batch itself still draws on top.
    size_t chosen = _count;
    for (size_t index = _count; index-- > earliest;) {
        if (suits(index)) chosen = index;
        if (index == earliest || _footprints[index].Overlaps(box)) break;
    }
    if (chosen == _count) Open(texture, blend);
    _footprints[chosen].Add(box);
    return _batches[chosen];
}

void Batcher::Open(Texture* texture, BlendMode blend) {
    // Slots left by `Clear` are used again. Growing may move the batches, so a reference from
    // `BatchFor` holds only until the next call.
    if (_count == _batches.size()) {
        _batches.emplace_back();
        _footprints.emplace_back();
    }
    _footprints[_count].Clear();
    _footprints[_count].Reserve(_footprints[_largestFootprint]);
    Batch& batch = _batches[_count++];
    batch.texture = texture;
    batch.blend = blend;
    batch.vertices.clear();
    batch.vertices.reserve(_room);
}

void Batcher::Footprint::Clear() {
    _boxes.clear();
    _runs.clear();
}

void Batcher::Footprint::Reserve(const Footprint& other) {
    _boxes.reserve(other._boxes.capacity());
    _runs.reserve(other._runs.capacity());
}

void Batcher::Footprint::Add(const Bounds& box) {
    // Each run keeps the box around up to `RunLength` boxes, and a new one starts when the last is
    // full.
    if (_boxes.size() % RunLength == 0) _runs.emplace_back();
    _boxes.push_back(box);
    _runs.back().Add(box);
}

bool Batcher::Footprint::Overlaps(const Bounds& box) const {
    for (size_t run = _runs.size(); run-- > 0;) {
        // One test against the run's box can rule out all the boxes in it. The last run may be
        // partly filled, hence the `min` below.
        if (!_runs[run].Overlaps(box)) continue;
        const size_t end = std::min((run + 1) * RunLength, _boxes.size());
        for (size_t i = run * RunLength; i < end; ++i) {
            if (_boxes[i].Overlaps(box)) return true;
        }
    }
    return false;
}

}  // namespace Fernhollow::Engine
