/*
 * Turns text into its scrambled form and back. Encoding goes from UTF-8 to UTF-16LE bytes, through
 * an XOR with the repeated key, to Base64, and decoding undoes the steps in reverse order. No
 * state is kept between calls, and malformed input ends in `std::invalid_argument` instead of a
 * partial result.
 */
#include "Subsystem/Save/Scrambling.h"

#include <cstdint>
#include <locale>
#include <stdexcept>

namespace Fernhollow::Scrambling {
namespace {

// A character's position is its six-bit value, and both directions rely on this order.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Utf16 = std::codecvt<char16_t, char8_t, std::mbstate_t>;

/// Converts between UTF-8 and UTF-16 with the facet's `in` or `out`. A unit never grows to more than three.
template <class To, class From>
To Transcode(const From& from, auto direction) {
    // Three times the length is room enough either way, so the facet cannot stop for want of
    // space.
    To to(from.size() * 3, 0);
    std::mbstate_t state{};
    const auto* const end = from.data() + from.size();
    const auto* read = from.data();
    auto* written = to.data();
    const auto& facet = std::use_facet<Utf16>(std::locale::classic());
    (facet.*direction)(state, from.data(), end, read, to.data(), to.data() + to.size(), written);
    // The facet stops at the first sequence it cannot convert, or at one cut short by the end, so
    // any input left over means bad text.
    if (read != end) throw std::invalid_argument("the text is not valid Unicode");
    to.resize(written - to.data());
    return to;
}

std::string FromBytes(std::string_view bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("the text ends in half a character");
    std::u16string units;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        // The low byte comes first: 0x41, 0x04 gives 0x0441. Without the casts to `uint8_t`, a
        // signed char above 0x7F would fill the high byte with ones.
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    const auto text = Transcode<std::u8string>(units, &Utf16::out);
    return {text.begin(), text.end()};
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // Takes six bits at a time from the top. "M" is 01001101: 010011 gives "T", and the 01
        // left over is filled up with zeros below to give "Q", so the result is "TQ==". Older bits
        // shift out of the top of `bits` and are never read again.
        for (count += 8; count >= 6; count -= 6) text += Alphabet[bits >> (count - 6) & 63];
    }
    if (count > 0) text += Alphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string FromBase64(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // With no digit at all, `npos` + 1 wraps to 0, so an empty text passes and decodes to nothing,
    // while "====" fails for having too much padding.
    const size_t digits = text.find_last_not_of('=') + 1;
    if (text.size() % 4 != 0 || text.size() - digits > 2 || text.find_first_not_of(Alphabet) < digits) {
        throw std::invalid_argument("the text is not Base64");
    }
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : std::string_view(text).substr(0, digits)) {
        bits = bits << 6 | static_cast<uint32_t>(Alphabet.find(digit));
        // Bits that do not fill a last byte are dropped: "TQ" holds twelve, of which eight make
        // "M".
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace

bool StringIsJson(std::string_view text) {
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

std::string ToBytes(std::string_view text) {
    const std::u8string utf8(text.begin(), text.end());
    std::string bytes;
    for (const char16_t unit : Transcode<std::u16string>(utf8, &Utf16::in)) {
        bytes += static_cast<char>(unit);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string EncodeWithBase64(std::string_view text, std::string_view key) {
    std::string bytes = ToBytes(text);
    EncryptOrDecrypt(bytes, key);
    return ToBase64(bytes);
}

std::string DecodeWithBase64(std::string_view text, std::string_view key) {
    std::string bytes = FromBase64(std::string(text));
    EncryptOrDecrypt(bytes, key);
    return FromBytes(bytes);
}

// XOR undoes itself, so a second call with the same key restores the data. Empty data never
// reaches the modulo, so an empty key is allowed there.
void EncryptOrDecrypt(std::string& data, std::string_view key) {
    if (key.empty() && !data.empty()) throw std::invalid_argument("there is no key");
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

}  // namespace Fernhollow::Scrambling
