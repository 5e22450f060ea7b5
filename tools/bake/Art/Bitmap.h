#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Fernhollow::Bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top down, with straight (not premultiplied) alpha.
struct Bitmap {
    Bitmap(int width = 0, int height = 0) : width(width), height(height), pixels(size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Gives the clear pixels round a shape the colour of their neighbours. Filtering mixes clear pixels in, so
    /// without this a scaled sprite gets a dark rim.
    void BleedColour(int reach);

    /// Copies `source` to (x, y) and repeats its edge pixels `margin` deep round it, so that tiles join with no seam.
    void Paste(const Bitmap& source, int x, int y, int margin);

    Bitmap HalfSize() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace Fernhollow::Bake
