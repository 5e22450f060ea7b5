#pragma once

#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Core/Dialogs/MessageSettings.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

enum class TechMessageType {
    /// Closes the newest dialog of a chain.
    DialogEnd = 0,
    /// Closes each earlier one.
    ChainEnd = 1,
};

class DialogSettings final : public virtual Object {
public:
    std::vector<Ref<BaseMessageSettings>> Messages;
};

/// One character's thread of the story: dialogs that the player receives one at a time.
class DialogChainSettings final : public Asset, public IIDKeeper {
public:
    std::string Name;
    Ref<Sprite> Avatar;
    std::string DefaultText;
    std::vector<Ref<DialogSettings>> Dialogs;
};

class DialogsSettings final : public ModuleSettings {
public:
    OrderedMap<TechMessageType, std::string> TechMessages;
    std::vector<Ref<DialogChainSettings>> Chains;
};

}  // namespace Fernhollow
