/*
 * Registers the localisation settings and their fields with reflection. The order of
 * `supportedLanguages` carries meaning: the `Localizer` keeps each term's texts by position in
 * that list.
 */
#include "Subsystem/Localize/LocalizationSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(LocalizationSettings, "Fernhollow.Subsystem.Localize.LocalizationSettings") {
    type.Field("fallbackLanguage", &LocalizationSettings::fallbackLanguage)
        .Field("startSystemDefault", &LocalizationSettings::startSystemDefault)
        .Field("startLanguage", &LocalizationSettings::startLanguage)
        .Field("supportedLanguages", &LocalizationSettings::supportedLanguages)
        .Field("builtInLocalizations", &LocalizationSettings::builtInLocalizations);
}

}  // namespace Fernhollow
