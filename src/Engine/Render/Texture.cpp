/*
 * Picks the file to load for a texture, and takes patches of pixels written at run time. A write
 * grows the bitmap if needed, copies the rows, widens the range of changed rows and bumps the
 * scene revision.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Transform.h"

namespace Fernhollow::Engine {

std::filesystem::path Texture::File(bool halfSize) const {
    if (_file.empty()) return {};
    return std::filesystem::path(Folder) / (halfSize && !_halfFile.empty() ? _halfFile : _file);
}

void Texture::Write(Vec2Int corner, const Bitmap& patch) {
    const Vec2Int end = corner + patch.size;
    if (corner.x < 0 || corner.y < 0 || end.x > _size.x || end.y > _size.y) {
        throw std::out_of_range("The patch lies outside the texture");
    }
    if (patch.pixels.empty()) return;
    // Must come before the copy, which writes straight into these rows.
    if (end.y > _bitmap.size.y) KeepRows(end.y);

    for (int row = 0; row < patch.size.y; ++row) {
        std::copy_n(&patch.At(0, row), patch.size.x, &_bitmap.At(corner.x, corner.y + row));
    }
    // An end of 0 means that no change is recorded yet. Rows 10 to 20 followed by 5 to 8 give one
    // range from 5 to 20.
    _firstChangedRow = _endOfChangedRows == 0 ? corner.y : std::min(_firstChangedRow, corner.y);
    _endOfChangedRows = std::max(_endOfChangedRows, end.y);
    SceneRevision::Bump();
}

// A page of glyphs is large and fills from the top over the whole run, so its rows are made as they are needed.
void Texture::KeepRows(int rows) {
    _bitmap.size.y = rows;
    // The width stays the same, so growing leaves the existing rows in place. New pixels are white
    // but fully transparent.
    _bitmap.pixels.resize(size_t(_bitmap.size.x) * rows, {255, 255, 255, 0});
}

Texture& Texture::Greyscale() {
    if (!_greyscale) {
        // Made on the first call and returned again by later ones.
        _greyscale = New<Texture>(*this);
        _greyscale->_isGreyscale = true;
    }
    return *_greyscale;
}

DESCRIBE(Texture) {
    type.Field("file", &Texture::_file).Field("halfFile", &Texture::_halfFile).Field("size", &Texture::_size);
}

}  // namespace Fernhollow::Engine
