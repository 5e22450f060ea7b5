/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding takes the bytes
 * off the caller's view, so repeated calls walk a text until it is empty.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Fernhollow::Engine {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so the next call can start a character
        // with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : Replacement;
}

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (int i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    // For two bytes 0xFF00 >> 2 is 0x3FC0, whose low byte 0xC0 marks the lead.
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}

}  // namespace Fernhollow::Engine
