#pragma once

#include "Engine/Render/Device/IGraphicsDevice.h"
#include "Engine/Render/Device/PageReadAhead.h"
#include "Engine/Render/Texture.h"

namespace Fernhollow::Engine {

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Pages are read through the read-ahead where there is one.
    explicit TextureCache(IGraphicsDevice& device, PageReadAhead* pages = nullptr) : _device(device), _pages(pages) {}

    /// Loads the texture, or sends what was written to it. A page that cannot be read is logged once and gives null.
    IDeviceTexture* Prepare(Texture& texture);

    /// Chooses between the full and the half-size pages, and drops the copies that are of no more use.
    void Tidy(bool halfSize);

private:
    struct Entry {
        Weak<Texture> texture;
        std::unique_ptr<IDeviceTexture> copy;
    };

    std::unique_ptr<IDeviceTexture> Load(const Texture& texture) const;
    Bitmap ReadPage(const std::filesystem::path& file) const;

    IGraphicsDevice& _device;
    PageReadAhead* _pages;
    std::vector<Entry> _entries;
    bool _halfSize = false;
};

}  // namespace Fernhollow::Engine
