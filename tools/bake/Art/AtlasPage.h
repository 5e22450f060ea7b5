#pragma once

#include <vector>

#include "tools/bake/Art/Drawing.h"

namespace Fernhollow::Bake {

/// One texture that is being filled with drawings, each dropped to the lowest place where it fits.
class AtlasPage {
public:
    static constexpr int UsualWidth = 2048;

    struct Placement {
        const Drawing* drawing;
        int x, y;
    };

    /// The page is wide enough for at least `widest` pixels of drawing.
    explicit AtlasPage(int widest);

    /// False when there is no room.
    bool TryAdd(const Drawing& drawing);

    const std::vector<Placement>& Placements() const { return _placements; }

    /// The page, cut down to the part that is used.
    Bitmap Compose() const;

    int Width() const { return _usedWidth; }
    int Height() const { return _usedHeight; }

private:
    std::vector<int> _skyline;  ///< How far down each column of cells is taken, in pixels.
    std::vector<Placement> _placements;
    int _usedWidth = 0;
    int _usedHeight = 0;
};

}  // namespace Fernhollow::Bake
