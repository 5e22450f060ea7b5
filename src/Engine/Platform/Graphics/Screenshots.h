#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Render/Device/Bitmap.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// Pictures of the running scenes from the real renderer, at any size and without a display. The graphics driver is
/// not started until the first one is taken.
class Screenshots {
public:
    /// Sizes this run's screen as a window of so many pixels would. Canvases follow in the next frame.
    explicit Screenshots(Vec2Int windowSize);
    ~Screenshots();

    Bitmap Take();
    /// As a PNG. Throws when it cannot be written.
    void Save(const std::filesystem::path& file);

private:
    struct Studio;

    Vec2Int _windowSize;
    std::unique_ptr<Studio> _studio;
};

}  // namespace Fernhollow::Engine
