/*
 * Converts colours to hexadecimal text and back, and registers both directions with reflection
 * beside the four channels. Both use the same order, red in the highest byte and opacity in the
 * lowest, so printed text reads back as the same bytes.
 */
#include "Engine/System/Maths/Color.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

Color Color::Parse(const std::string& text) {
    const std::string full = text.size() == 7 ? text + "ff" : text;
    const char* end = full.data() + full.size();
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so it must reach the end:
    // "#12345g" throws.
    if (full.size() != 9 || full[0] != '#' || std::from_chars(full.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Unclamped, 1.5 would give 382 and print three digits, 17E.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

DESCRIBE(Color) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    type.Text(&Color::ToString, &Color::Parse);
}

}  // namespace Fernhollow::Engine
