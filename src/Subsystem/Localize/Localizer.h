#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Object/Event.h"
#include "Subsystem/Localize/SystemLanguage.h"

namespace Fernhollow {
class LocalizationSettings;
}

/// The game's translated texts, by term. Code asks through `GetLocalized`, labels through `LocalizedText`.
namespace Fernhollow::Localizer {

/// Starts afresh from the tables of the game's settings, or of the given ones. The language stays as it is.
void Init();
void Init(const LocalizationSettings& settings);

/// Merges a table in. Its columns are term, description, and then one for each language, titled with its name.
void ReadLocalizations(std::string_view text);

/// The text in the current language, even an empty one; failing that in the fallback language; failing that the term.
std::string Localize(std::optional<std::string_view> term);
bool HasTerm(const std::string& term);
/// An empty entry and then every term, to pick from. Runs `Init` when nothing has yet.
const std::vector<std::string>& GetTermsList();

/// One that is not supported shows the fallback's texts.
void SetLanguage(SystemLanguage language);
void SetDefaultLanguage();

/// Writing these raises nothing. An index is a place in the settings' `supportedLanguages`.
SystemLanguage& CurrentLanguage();
int& CurrentLanguageIndex();
int& FallbackLanguageIndex();

/// Raised by `SetLanguage`.
Event<>& OnLocalized();
/// Raised when a term is shown for want of a text, so that a test which plays the game can find those in code.
Event<const std::string&>& OnTermMissing();

}  // namespace Fernhollow::Localizer
