#pragma once

#include <filesystem>

#include "Engine/Object/Asset.h"
#include "Engine/Object/Ref.h"
#include "Engine/Render/Device/Bitmap.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// A picture to draw from: a baked atlas page, which is not read until it is first drawn, or one filled by code.
class Texture final : public Asset {
public:
    Texture() = default;
    /// A texture for code to `Write` to. It starts as clear white, so that filtering leaves no dark rims. Only the rows
    /// down to the lowest that was written are kept and sent to the device, which leaves the others undefined.
    explicit Texture(Vec2Int size) : _size(size), _bitmap(Vec2Int(size.x, 0)) {}

    Vec2Int Size() const { return _size; }

    /// Where a baked page lies; empty for a texture that code fills.
    std::filesystem::path File(bool halfSize = false) const;

    /// Copies the patch in, with its top left corner at the given pixel. Throws when it does not fit.
    void Write(Vec2Int corner, const Bitmap& patch);

    /// The same page without its colours. It costs a second copy on the device once it is drawn.
    Texture& Greyscale();

private:
    void KeepRows(int rows);

    friend class TextureCache;
    friend Description<Texture>;

    Vec2Int _size{1};
    std::string _file;
    std::string _halfFile;
    bool _isGreyscale = false;
    Ref<Texture> _greyscale;

    Bitmap _bitmap;
    int _firstChangedRow = 0;
    int _endOfChangedRows = 0;
};

}  // namespace Fernhollow::Engine
