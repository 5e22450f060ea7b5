#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Text/Glyphs/IGlyphRasterizer.h"

namespace Fernhollow::Engine {

/// Measures and draws the letters of the baked fonts. It needs no display.
class SdlGlyphRasterizer final : public IGlyphRasterizer {
public:
    /// Gives this run's labels the fonts of a baked content folder. Throws when one cannot be opened.
    static void Install(const std::filesystem::path& content);

    explicit SdlGlyphRasterizer(const std::filesystem::path& fontFolder);
    ~SdlGlyphRasterizer() override;

    float Advance(Letter letter) override;
    float Kerning(Letter left, Letter right) override;
    GlyphImage Rasterize(Letter letter, int pixelSize, int outlinePixels) override;

private:
    class Font;

    Font& FontOf(Letter letter) const;

    std::unique_ptr<Font> _medium;
    std::unique_ptr<Font> _bold;
    std::unique_ptr<Font> _fallback;
};

}  // namespace Fernhollow::Engine
