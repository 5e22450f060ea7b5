/*
 * Keeps one table that ties each language to its name and its code. `DeviceLanguage` searches it
 * by code, and the description registers the names from it, so that reflection can turn a name
 * back into a value. The `Localizer` relies on that for the column titles of its tables.
 */
#include "Subsystem/Localize/SystemLanguage.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Device.h"

namespace Fernhollow {
namespace {

struct Language {
    SystemLanguage value;
    std::string_view name;
    std::string_view code;
};

using enum SystemLanguage;

// A new language needs a row here as well as its enum value. Without one its name is not
// registered, so a column with that title is logged as unknown, and `DeviceLanguage` can never
// return it.
constexpr Language Languages[] = {
    {Afrikaans, "Afrikaans", "af"},
    {Arabic, "Arabic", "ar"},
    {Basque, "Basque", "eu"},
    {Belarusian, "Belarusian", "be"},
    {Bulgarian, "Bulgarian", "bg"},
    {Catalan, "Catalan", "ca"},
    {Chinese, "Chinese", "zh"},
    {Czech, "Czech", "cs"},
    {Danish, "Danish", "da"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {Estonian, "Estonian", "et"},
    {Faroese, "Faroese", "fo"},
    {Finnish, "Finnish", "fi"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Greek, "Greek", "el"},
    {Hebrew, "Hebrew", "he"},
    {Hungarian, "Hungarian", "hu"},
    {Icelandic, "Icelandic", "is"},
    {Indonesian, "Indonesian", "id"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Latvian, "Latvian", "lv"},
    {Lithuanian, "Lithuanian", "lt"},
    {Norwegian, "Norwegian", "nb"},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Romanian, "Romanian", "ro"},
    {Russian, "Russian", "ru"},
    {SerboCroatian, "SerboCroatian", "sr"},
    {Slovak, "Slovak", "sk"},
    {Slovenian, "Slovenian", "sl"},
    {Spanish, "Spanish", "es"},
    {Swedish, "Swedish", "sv"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Ukrainian, "Ukrainian", "uk"},
    {Vietnamese, "Vietnamese", "vi"},
    {ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {Unknown, "Unknown", ""},
};

}  // namespace

// The whole code must match: "zh" gives `Chinese` and "zh-Hans" gives `ChineseSimplified`. A code
// that equals none in the table gives `Unknown`.
SystemLanguage DeviceLanguage() {
    const auto found = std::ranges::find(Languages, Device::Current().Language(), &Language::code);
    return found == std::end(Languages) ? Unknown : found->value;
}

DESCRIBE(SystemLanguage) {
    for (const Language& language : Languages) type.Value(language.name, language.value);
}

}  // namespace Fernhollow
