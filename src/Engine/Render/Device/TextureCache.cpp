/*
 * Keeps a device copy for each texture: the first request loads it, and later ones send only the
 * rows changed since. Tidying drops the copies of textures that are gone, or all of them when the
 * page size switches, and the next request loads them again.
 */
#include "Engine/Render/Device/TextureCache.h"

#include "Engine/Object/Guarded.h"

namespace Fernhollow::Engine {
namespace {

void Desaturate(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        // The weights add up to 256, so the shift brings the sum back to a byte and white stays
        // 255.
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    }
}

}  // namespace

IDeviceTexture* TextureCache::Prepare(Texture& texture) {
    // Cleared on every path, since a first load takes the bitmap as it now stands.
    const int endOfChanges = std::exchange(texture._endOfChangedRows, 0);
    const auto known = std::ranges::find(_entries, &texture, [](const Entry& entry) { return entry.texture.Get(); });
    if (known == _entries.end()) {
        Entry& entry = _entries.emplace_back(Entry{texture});
        // The entry is already in place, so a load that fails leaves a null copy and is not tried
        // again until the entry is dropped.
        Guarded([&] { entry.copy = Load(texture); });
        return entry.copy.get();
    }
    if (known->copy && endOfChanges > 0) {
        // The end is exclusive: rows 10 to 14 mean four rows from row 10.
        known->copy->Update(texture._bitmap, texture._firstChangedRow, endOfChanges - texture._firstChangedRow);
    }
    return known->copy.get();
}

void TextureCache::Tidy(bool halfSize) {
    const bool sizeChanged = std::exchange(_halfSize, halfSize) != halfSize;
    std::erase_if(_entries, [&](const Entry& entry) { return !entry.texture || sizeChanged; });
}

std::unique_ptr<IDeviceTexture> TextureCache::Load(const Texture& texture) const {
    const std::filesystem::path file = texture.File(_halfSize);
    // A page that code fills, such as the glyphs', is large and goes to the device as it stands.
    if (file.empty() && !texture._isGreyscale) return _device.CreateTexture(texture._size, texture._bitmap);
    // A copy, because desaturating works in place and the texture's own bitmap must keep its
    // colours.
    Bitmap bitmap = file.empty() ? texture._bitmap : ReadPage(file);
    if (texture._isGreyscale) Desaturate(bitmap);
    return _device.CreateTexture(file.empty() ? texture._size : bitmap.size, bitmap);
}

Bitmap TextureCache::ReadPage(const std::filesystem::path& file) const {
    // A page read ahead serves one load; any later load of it decodes the file through the device.
    std::optional<Bitmap> ahead = _pages ? _pages->Take(file) : std::nullopt;
    return ahead ? std::move(*ahead) : _device.LoadBitmap(file);
}

}  // namespace Fernhollow::Engine
