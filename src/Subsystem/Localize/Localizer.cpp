/*
 * Reads CSV tables into a map from term to texts, and answers `Localize` from it. `Init` takes the
 * settings, clears the map and merges their tables in order; `SetLanguage` then picks the index
 * that lookups try first and tells the listeners. Texts are stored by a language's place in
 * `supportedLanguages`, whatever the order of a table's columns.
 */
#include "Subsystem/Localize/Localizer.h"

#include <ranges>

#include "Architecture/CSV/CSVUtils.h"
#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/PerRun.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Localize/LocalizationSettings.h"

namespace Fernhollow::Localizer {
namespace {

constexpr int FirstLanguageColumn = 2;

struct LocalizedTerm {
    std::string description;
    /// One for each supported language; absent until a table fills it.
    std::vector<std::optional<std::string>> localized;
};

// Shared by all the functions here and reached through `Current`, one for each run.
struct State {
    Ref<const LocalizationSettings> settings;
    OrderedMap<std::string, LocalizedTerm> localized;
    std::vector<std::string> cachedTermsList;
    SystemLanguage currentLanguage{};
    int currentLanguageIndex = 0;
    int fallbackLanguageIndex = 0;
    Event<> onLocalized;
    Event<const std::string&> onTermMissing;
};

State& Current() {
    return PerRun<State>();
}

int IndexOfLanguage(SystemLanguage language) {
    return IndexOf(Current().settings->supportedLanguages, language);
}

// Negative both for a title that names no language and for a language that the settings do not
// support. Only the first is logged, so a table may carry more languages than the game offers.
int LanguageOfColumn(const std::string& title) {
    if (const auto language = TypeOf<SystemLanguage>().EnumValue(title)) {
        return IndexOfLanguage(static_cast<SystemLanguage>(*language));
    }
    Log::Warning("Unknown language: '" + title + "' !");
    return -1;
}

// Adds the term, or merges into the one that an earlier table made. Cells replace what was there,
// and an absent cell clears it, but a row that ends early leaves the remaining languages as they
// were.
void ReadTerm(const CSVUtils::Row& row, const std::vector<int>& languageOfColumn) {
    LocalizedTerm& term = Current().localized[row.front().value_or("")];
    term.localized.resize(Current().settings->supportedLanguages.size());
    if (row.size() > 1) term.description = row[1].value_or("");
    for (size_t column = FirstLanguageColumn; column < row.size(); ++column) {
        if (const int language = languageOfColumn[column]; language >= 0) term.localized[language] = row[column];
    }
}

}  // namespace

void Init() {
    if (const auto* settings = AssetsManager::GetModuleSettingsInEditor<LocalizationSettings>()) Init(*settings);
}

void Init(const LocalizationSettings& settings) {
    State& state = Current();
    // Must come before the lines below, since `IndexOfLanguage` and `ReadTerm` take the supported
    // languages from the state.
    state.settings = settings;
    state.localized.clear();
    state.fallbackLanguageIndex = IndexOfLanguage(settings.fallbackLanguage);
    for (const auto& table : settings.builtInLocalizations) ReadLocalizations(table->Text);
    // The list is rebuilt only here. A table merged later by `ReadLocalizations` is found by
    // `Localize` but does not appear in the list.
    state.cachedTermsList = state.localized.Keys();
    state.cachedTermsList.emplace(state.cachedTermsList.begin());
}

void ReadLocalizations(std::string_view text) {
    const CSVUtils::Table table = CSVUtils::FromString(text, true);
    if (table.empty()) return;

    const CSVUtils::Row& header = table.front();
    // Columns start at -1, which `ReadTerm` skips.
    std::vector<int> languageOfColumn(header.size(), -1);
    for (size_t column = FirstLanguageColumn; column < header.size(); ++column) {
        languageOfColumn[column] = LanguageOfColumn(header[column].value_or(""));
    }
    for (const CSVUtils::Row& row : table | std::views::drop(1)) ReadTerm(row, languageOfColumn);
}

std::string Localize(std::optional<std::string_view> term) {
    // No term at all gives this marker and raises no event, unlike an empty term, which gives an
    // empty text.
    if (!term) return "localization:null";

    std::string key(*term);
    if (const LocalizedTerm* found = Current().localized.Find(key)) {
        for (const int language : {CurrentLanguageIndex(), FallbackLanguageIndex()}) {
            // Presence decides, not content: an empty text in the current language is returned and
            // the fallback is not tried.
            if (HasIndex(found->localized, language) && found->localized[language]) return *found->localized[language];
        }
    }
    // Reached for an unknown term and also for a known one that has no text in either language.
    if (!key.empty()) OnTermMissing()(key);
    return key;
}

bool HasTerm(const std::string& term) {
    return Current().localized.Contains(term);
}

const std::vector<std::string>& GetTermsList() {
    if (!Current().settings) Init();
    return Current().cachedTermsList;
}

void SetLanguage(SystemLanguage language) {
    const int index = IndexOfLanguage(language);
    CurrentLanguage() = language;
    // The language asked for is remembered even when its texts are not shown. With English and
    // Russian supported and English the fallback, French leaves `CurrentLanguage` at French and
    // the index at 0.
    CurrentLanguageIndex() = index >= 0 ? index : FallbackLanguageIndex();
    // Raised last, because listeners call `Localize` and need the new index. It is raised even if
    // the language is the same as before.
    OnLocalized()();
}

// Needs the settings, so `Init` must have run. A device language that is not supported ends in the
// fallback through `SetLanguage`.
void SetDefaultLanguage() {
    const LocalizationSettings& settings = *Current().settings;
    SetLanguage(settings.startSystemDefault ? DeviceLanguage() : settings.startLanguage);
}

SystemLanguage& CurrentLanguage() {
    return Current().currentLanguage;
}

int& CurrentLanguageIndex() {
    return Current().currentLanguageIndex;
}

int& FallbackLanguageIndex() {
    return Current().fallbackLanguageIndex;
}

Event<>& OnLocalized() {
    return Current().onLocalized;
}

Event<const std::string&>& OnTermMissing() {
    return Current().onTermMissing;
}

}  // namespace Fernhollow::Localizer
