#pragma once

#include <filesystem>

#include "Engine/Object/Asset.h"

namespace Fernhollow::Engine {

/// A baked sound. Loading one reads nothing; the device opens the file when it is first played.
class AudioClip final : public Asset {
public:
    std::string file;
    /// In seconds.
    float length = 0;
    /// Decoded while it plays instead of being kept whole.
    bool streamed = false;

    std::filesystem::path Path() const { return std::filesystem::path(Folder) / file; }
};

}  // namespace Fernhollow::Engine
