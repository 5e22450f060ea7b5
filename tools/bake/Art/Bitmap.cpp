/*
 * Pixel work for atlas pages: spreading colour into clear areas, pasting with repeated edges, and
 * halving. Spreading and halving both average through ColourSum, which weighs the colours and
 * leaves alpha to the caller.
 */
#include "tools/bake/Art/Bitmap.h"

#include <algorithm>

namespace Fernhollow::Bake {
namespace {

struct ColourSum {
    void Add(Pixel pixel, int weight) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        total += weight;
    }

    Pixel Mean(int alpha) const { return {Share(r), Share(g), Share(b), uint8_t(alpha)}; }
    // Rounds to the nearest value: a sum of 10 over a total of 4 gives 3. The total must not be
    // zero.
    uint8_t Share(int sum) const { return uint8_t((sum + total / 2) / total); }

    int r = 0, g = 0, b = 0, total = 0;
};

ColourSum KnownNeighbours(const Bitmap& bitmap, const std::vector<uint8_t>& known, int x, int y) {
    ColourSum sum;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (known[size_t(row) * bitmap.width + column]) sum.Add(bitmap.At(column, row), 1);
        }
    }
    return sum;
}

}  // namespace

void Bitmap::BleedColour(int reach) {
    std::vector<uint8_t> known(pixels.size());
    std::ranges::transform(pixels, known.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int pass = 0; pass < reach; ++pass) {
        // Each pass reads the state before it, so colour spreads by one pixel a pass in all
        // directions. Without the copy it would run on along the scan.
        const std::vector<uint8_t> knownBefore = known;
        for (size_t index = 0; index < pixels.size(); ++index) {
            if (knownBefore[index]) continue;
            const ColourSum sum = KnownNeighbours(*this, knownBefore, int(index % width), int(index / width));
            if (sum.total == 0) continue;
            // Alpha stays 0, so the picture looks the same.
            pixels[index] = sum.Mean(0);
            known[index] = true;
        }
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    // Rows outside the source repeat its first or last row, which fills the corners too. Nothing
    // is clipped: the target needs the margin free on all sides, and the source must not be empty.
    for (int row = -margin; row < source.height + margin; ++row) {
        const Pixel* from = &source.At(0, std::clamp(row, 0, source.height - 1));
        Pixel* to = &At(x - margin, y + row);
        to = std::fill_n(to, margin, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, margin, from[source.width - 1]);
    }
}

Bitmap Bitmap::HalfSize() const {
    // An odd last row or column is dropped.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            ColourSum sum;
            int alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                // Clear pixels weigh next to nothing, yet keep their bled colour where all four are clear.
                sum.Add(pixel, pixel.a * 16 + 1);
                alpha += pixel.a;
            }
            // One opaque pixel among three clear ones gives an alpha of 64, yet nearly its full
            // colour, as it weighs 4081 against 1 for each of them.
            half.At(x, y) = sum.Mean((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace Fernhollow::Bake
