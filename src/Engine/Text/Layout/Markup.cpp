/*
 * Turns marked-up UTF-8 into a flat list of symbols that carry their own weight, colour and
 * advance, so that layout needs no knowledge of tags. Reader eats the text from the front: TakeTag
 * tries a tag, and what it refuses goes through AddCharacter one character at a time. Open colours
 * form a stack and bold is a depth, so both can be nested. Advances come from the typeface at this
 * point, so its rasteriser must be set beforehand.
 */
#include "Engine/Text/Layout/Markup.h"

#include <cctype>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Glyphs/Typeface.h"
#include "Engine/Text/Utf8.h"

namespace Fernhollow::Engine {
namespace {

constexpr char32_t ObjectReplacement = 0xFFFC;
constexpr float TabWidth = 2;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},   {"blue", "#0000ff"},   {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"gray", "#808080"},    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"lightblue", "#add8e6"},
    {"red", "#ff0000"},     {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::optional<Color> ReadColor(std::string_view text) {
    // Takes an unsigned char because tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [name, digits] : NamedColors) {
        // The second call ends at once, as the digits start with # and match no name.
        if (std::ranges::equal(name, text, {}, lower, lower)) return ReadColor(digits);
    }
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return {};

    std::string digits = "#";
    // Up to four digits are doubled: #f80 becomes #ff8800 and #f80c becomes #ff8800cc. The length
    // check then turns down the rest, such as #12, which gives #1122.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() != 7 && digits.size() != 9) return {};
    return Color::Parse(digits);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted =
        text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

class Reader {
public:
    Reader(MarkupOptions options, std::vector<Symbol>& symbols) : _options(options), _symbols(symbols) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            // A refused tag leaves the text as it was, so its < is added as a character and
            // reading goes on right behind it.
            if (!_options.tags || !TakeTag(text)) AddCharacter(TakeCharacter(text));
        }
    }

private:
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without an equals sign find gives npos, and adding 1 wraps it to 0. The value is then
        // the whole tag, which the branches below do not use.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("color=")) return OpenColor(value);
        if (tag.starts_with("sprite=") || tag.starts_with("sprite name=")) return AddSprite(std::string(value));

        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // A closing tag without an opening one must not push the depth below zero, or the next
            // opening tag would have no effect.
            _boldDepth = std::max(_boldDepth - 1, 0);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "br") {
            AddCharacter('\n');
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ReadColor(value);
        if (color) _colors.push_back(*color);
        return color.has_value();
    }

    bool AddSprite(const std::string& key) {
        // A key that cannot be located makes the tag show as plain text.
        if (AssetLibrary::Current().Locate(key, &TypeOf<Sprite>()).empty()) return false;
        auto& sprite = AssetLibrary::Current().Load<Sprite>(key);
        const float width = Symbol::SpriteHeight * sprite.size.x / sprite.size.y;
        _symbols.push_back({.letter = {ObjectReplacement}, .sprite = sprite, .advance = width});
        return true;
    }

    void AddCharacter(char32_t code) {
        // Dropping the carriage return makes a Windows line ending count as one break.
        if (code < ' ' && code != '\n' && code != '\t') return;
        Symbol symbol{.letter = {code == '\t' ? U' ' : code, _options.bold || _boldDepth > 0}};
        if (!_colors.empty()) symbol.color = _colors.back();
        if (!symbol.IsLineBreak()) {
            symbol.advance = code == '\t' ? TabWidth : Typeface::Current().Advance(symbol.letter);
            // This must come before the push, while the back of the list is still the previous
            // letter.
            KernBefore(symbol);
        }
        _symbols.push_back(symbol);
    }

    void KernBefore(const Symbol& next) {
        if (_symbols.empty() || next.IsSpace()) return;
        Symbol& last = _symbols.back();
        if (last.sprite || last.IsSpace() || last.IsLineBreak()) return;
        // The kerning goes into the previous advance because that is what places the next pen.
        last.advance += Typeface::Current().Kerning(last.letter, next.letter);
    }

    MarkupOptions _options;
    std::vector<Symbol>& _symbols;
    std::vector<Color> _colors;
    int _boldDepth = 0;
};

}  // namespace

void ReadMarkup(std::string_view text, MarkupOptions options, std::vector<Symbol>& symbols) {
    symbols.clear();
    Reader(options, symbols).Read(text);
}

}  // namespace Fernhollow::Engine
