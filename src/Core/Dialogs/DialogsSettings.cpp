/*
 * Registers the fields of the dialog settings for reflection under literal names, which do not
 * follow a renamed member.
 */
#include "Core/Dialogs/DialogsSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(TechMessageType) {
    type.Value("DialogEnd", TechMessageType::DialogEnd).Value("ChainEnd", TechMessageType::ChainEnd);
}

DESCRIBE(DialogSettings) {
    type.Field("Messages", &DialogSettings::Messages);
}

// ID, by which DialogsManager finds a chain, is inherited and so is not listed here.
DESCRIBE(DialogChainSettings) {
    type.Field("Name", &DialogChainSettings::Name)
        .Field("Avatar", &DialogChainSettings::Avatar)
        .Field("DefaultText", &DialogChainSettings::DefaultText)
        .Field("Dialogs", &DialogChainSettings::Dialogs);
}

DESCRIBE(DialogsSettings, "Fernhollow.Core.Dialogs.DialogsSettings") {
    type.Field("TechMessages", &DialogsSettings::TechMessages).Field("Chains", &DialogsSettings::Chains);
}

}  // namespace Fernhollow
