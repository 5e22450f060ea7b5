/*
 * Places drawings in rows on a page of fixed width, then paints them with captions and saves a
 * PNG. Painting waits until the last slot is placed, since only then is the page height known.
 * Slots refer to the caller's drawings.
 */
#include "tools/bake/Art/ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/Art/Files.h"
#include "tools/bake/Art/Surface.h"

namespace Fernhollow::Bake {
namespace {

constexpr double SheetWidth = 1600;
constexpr double LongestSide = 760;
constexpr double NarrowestSlot = 130;
constexpr double Gap = 14;
constexpr double LineHeight = 15;

struct Slot {
    const Drawing& drawing;
    double x, y, width, height;
};

void Draw(cairo_t* context, const Slot& slot) {
    const Drawing& drawing = slot.drawing;
    const Surface picture(drawing.bitmap);
    cairo_save(context);
    cairo_translate(context, slot.x, slot.y);
    // Bitmap pixels can outnumber units: 200 pixels in a slot 100 wide scale by 0.5. The restore
    // also brings back the text colour.
    cairo_scale(context, slot.width / drawing.bitmap.width, slot.height / drawing.bitmap.height);
    cairo_set_source_surface(context, picture.Picture(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);

    cairo_move_to(context, slot.x, slot.y + slot.height + LineHeight);
    cairo_show_text(context, drawing.file.stem().c_str());
    cairo_move_to(context, slot.x, slot.y + slot.height + 2 * LineHeight);
    cairo_show_text(context, fmt::format("{} x {}", drawing.size[0], drawing.size[1]).c_str());
}

}  // namespace

void SaveContactSheet(std::span<const Drawing> drawings, const std::filesystem::path& png) {
    std::vector<Slot> slots;
    double x = Gap, y = Gap, bottom = Gap;
    for (const Drawing& drawing : drawings) {
        const double scale = std::min(1.0, LongestSide / std::ranges::max(drawing.size));
        const double width = drawing.size[0] * scale, height = drawing.size[1] * scale;
        const double taken = std::max(width, NarrowestSlot) + Gap;
        // Drawings 760 wide take 774 each, so two bring x to 1562 and a third starts a new row.
        if (x + taken > SheetWidth) {
            x = Gap;
            y = bottom;
        }
        slots.push_back({drawing, x, y, width, height});
        x += taken;
        // The next row starts below the tallest slot and its two caption lines: a first row 380
        // high gives 14 + 380 + 30 + 14 = 438.
        bottom = std::max(bottom, y + int(height) + 2 * LineHeight + Gap);
    }

    const Surface sheet{int(SheetWidth), int(bottom)};
    cairo_t* context = sheet.Context();
    cairo_set_source_rgb(context, 0.97, 0.92, 0.8);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0.36, 0.23, 0.12);
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 13);
    for (const Slot& slot : slots) Draw(context, slot);
    WriteWholeFile(png, sheet.ToPng());
}

}  // namespace Fernhollow::Bake
