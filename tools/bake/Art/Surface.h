#pragma once

#include <string>

#include <cairo.h>

#include "tools/bake/Art/Bitmap.h"

namespace Fernhollow::Bake {

/// A cairo picture and the context that draws on it.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const Bitmap& bitmap);
    Surface(const Surface&) = delete;
    ~Surface();

    cairo_t* Context() const { return _context; }
    cairo_surface_t* Picture() const { return cairo_get_target(_context); }

    Bitmap ToBitmap() const;
    std::string ToPng() const;

private:
    cairo_t* _context;
};

}  // namespace Fernhollow::Bake
