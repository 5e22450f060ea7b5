#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Mesh.h"

namespace Fernhollow::Engine {

/// Quads that the device can draw in one call.
struct Batch {
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::vector<Vertex> vertices;
};

/// Gathers meshes, given from back to front, into few batches. A mesh joins the earliest batch of its texture that
/// it can reach without passing under something that it overlaps. So the tiles, items and counts of a whole board
/// make three batches, and the picture is the same as if they were drawn one by one.
class Batcher {
public:
    /// Forgets the batches and keeps their memory, and gives each the room that the largest has needed.
    void Clear();

    /// `clip` is in the space that `placement` leads to.
    void Add(const Mesh& mesh, const Affine& placement, const Color& color, const Bounds& clip);

    std::span<const Batch> Batches() const { return {_batches.data(), _count}; }

private:
    /// Where a batch has drawn. Boxes come in runs of neighbours, and a run that is far away is passed in one test.
    class Footprint {
    public:
        void Clear();
        /// Makes room for as many boxes as the other has ever held.
        void Reserve(const Footprint& other);
        size_t Capacity() const { return _boxes.capacity(); }
        void Add(const Bounds& box);
        bool Overlaps(const Bounds& box) const;

    private:
        static constexpr size_t RunLength = 8;

        std::vector<Bounds> _boxes;
        std::vector<Bounds> _runs;
    };

    /// Vertices that every batch has room for at least. Batches are reused in order, and a label that gains a letter
    /// shifts what each one holds, so every batch is given the room of the largest: a screen that only counts down
    /// then draws without allocating.
    static constexpr size_t MinimumRoom = 512;

    Batch& BatchFor(Texture* texture, BlendMode blend, const Bounds& box);
    void Open(Texture* texture, BlendMode blend);

    std::vector<Batch> _batches;
    std::vector<Footprint> _footprints;
    size_t _count = 0;
    size_t _room = MinimumRoom;
    /// The footprint that has had room for the most boxes so far.
    size_t _largestFootprint = 0;
};

}  // namespace Fernhollow::Engine
