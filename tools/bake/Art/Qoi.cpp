/*
 * Writes bitmaps as QOI and reads them back through SDL_image. The encoder walks the pixels once
 * and codes each against the one before it and a table of 64 seen colours, which the decoder
 * rebuilds in step. Repeats are only counted, and EndRun writes the count before another chunk or
 * the end marker.
 */
#include "tools/bake/Art/Qoi.h"

#include <array>
#include <utility>

#include <SDL_image.h>

#include "tools/bake/Art/Files.h"

namespace Fernhollow::Bake {
namespace {

class Encoder {
public:
    // The state carries over from pixel to pixel and the bytes are moved out, so one Encoder
    // serves one bitmap.
    std::string Encode(const Bitmap& bitmap) && {
        for (int size : {bitmap.width, bitmap.height}) Put(size >> 24, size >> 16, size >> 8, size);
        Put(4, 0);
        for (Pixel pixel : bitmap.pixels) Add(pixel);
        EndRun();
        Put(0, 0, 0, 0, 0, 0, 0, 1);
        return std::move(_bytes);
    }

private:
    enum Tag { Index = 0x00, Difference = 0x40, Luma = 0x80, Run = 0xc0, Rgb = 0xfe, Rgba = 0xff };
    // Runs are stored less one: 62 gives 0xfd, and longer ones would collide with Rgb and Rgba.
    static constexpr int LongestRun = 62;

    // With a bias of 2, the values -2 to 1 fit and are stored as 0 to 3.
    static bool Fits(int value, int bias) { return value >= -bias && value < bias; }

    void Put(auto... bytes) { (_bytes.push_back(char(bytes)), ...); }

    void EndRun() {
        if (_run > 0) Put(Run | (std::exchange(_run, 0) - 1));
    }

    void Add(Pixel pixel) {
        if (pixel == _previous) {
            if (++_run == LongestRun) EndRun();
            return;
        }
        EndRun();
        const int slot = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
        if (std::exchange(_seen[slot], pixel) == pixel) {
            Put(Index | slot);
        } else {
            PutChange(pixel);
        }
        _previous = pixel;
    }

    void PutChange(Pixel pixel) {
        if (pixel.a != _previous.a) return Put(Rgba, pixel.r, pixel.g, pixel.b, pixel.a);
        // Differences wrap around, as the format stores them.
        // NOLINTBEGIN(bugprone-signed-char-misuse)
        const int r = int8_t(pixel.r - _previous.r);
        const int g = int8_t(pixel.g - _previous.g);
        const int b = int8_t(pixel.b - _previous.b);
        // NOLINTEND(bugprone-signed-char-misuse)
        if (Fits(r, 2) && Fits(g, 2) && Fits(b, 2)) return Put(Difference | (r + 2) << 4 | (g + 2) << 2 | (b + 2));
        // Red and blue are stored relative to green: changes of 12, 10 and 9 give the bytes 0xaa
        // and 0xa7.
        if (Fits(g, 32) && Fits(r - g, 8) && Fits(b - g, 8))
            return Put(Luma | (g + 32), (r - g + 8) << 4 | (b - g + 8));
        Put(Rgb, pixel.r, pixel.g, pixel.b);
    }

    std::string _bytes = "qoif";
    std::array<Pixel, 64> _seen;
    Pixel _previous{0, 0, 0, 255};
    int _run = 0;
};

}  // namespace

void SaveQoi(const Bitmap& bitmap, const std::filesystem::path& path) {
    WriteWholeFile(path, Encoder().Encode(bitmap));
}

std::optional<Bitmap> LoadQoi(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means red, green, blue, alpha in memory, whatever the machine's byte order.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace Fernhollow::Bake
