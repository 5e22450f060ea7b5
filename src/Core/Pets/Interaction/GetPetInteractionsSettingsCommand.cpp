/*
 * Answers the settings command by looking up the pet with the command's ID and letting
 * PetsSettings choose the settings for it.
 */
#include "Core/Pets/Interaction/GetPetInteractionsSettingsCommand.h"

#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

GetPetInteractionsSettingsCommandHandler::GetPetInteractionsSettingsCommandHandler(PetsManager& petsManager,
                                                                                   AssetsManager& assetsManager)
    : _petsManager(petsManager), _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {}

const Type& GetPetInteractionsSettingsCommandHandler::CommandType() const {
    return TypeOf<GetPetInteractionsSettingsCommand>();
}

Value GetPetInteractionsSettingsCommandHandler::Execute(Object& command) {
    // The reference cast throws std::bad_cast for another command type, so commands must be
    // matched by CommandType first.
    const std::string& petID = dynamic_cast<GetPetInteractionsSettingsCommand&>(command).PetID;
    // Hands out the address of the settings object, not a copy.
    return &_settings.InteractionsOf(_petsManager.GetPetByID(petID));
}

DESCRIBE(GetPetInteractionsSettingsCommandHandler) {}

}  // namespace Fernhollow
