#pragma once

#include <vector>

#include "Engine/Assets/TextAsset.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/Localize/SystemLanguage.h"

namespace Fernhollow {

/// The game's languages and the tables of their texts.
class LocalizationSettings final : public ModuleSettings {
public:
    /// Shown where the current language has no text.
    SystemLanguage fallbackLanguage = SystemLanguage::Afrikaans;
    /// These two are what `SetDefaultLanguage` chooses between.
    bool startSystemDefault = false;
    SystemLanguage startLanguage = SystemLanguage::Russian;
    /// The first is shown until a language is set.
    std::vector<SystemLanguage> supportedLanguages;
    /// CSV tables; a later one overrides an earlier one.
    std::vector<Ref<TextAsset>> builtInLocalizations;
};

}  // namespace Fernhollow
