#pragma once

#include "Subsystem/Localize/SystemLanguage.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

/// The record for a player's choice of language.
class LocalizationSave final : public SaveObject {
public:
    SystemLanguage language{};
};

}  // namespace Fernhollow
