#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Fernhollow::Engine {

/// A colour as textures and vertices keep it: a byte a channel, with straight (not premultiplied) alpha.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

/// A picture in memory, with rows from the top down.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Color32 fill = {}) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    Color32& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    glm::ivec2 size;
    std::vector<Color32> pixels;
};

}  // namespace Fernhollow::Engine
