/*
 * Pairs a request for a pet's interaction settings with its handler. The command carries just an
 * ID; pet and settings are looked up when the handler runs, so the answer fits that moment.
 */
#pragma once

#include <string>

#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Modules/Tools/Commands/ICommandHandler.h"

namespace Fernhollow {

class AssetsManager;
class PetsManager;
class PetsSettings;

/// Asks for the interaction settings that hold for a pet now.
class GetPetInteractionsSettingsCommand final : public ICommand<PetInteractionsSettings> {
public:
    explicit GetPetInteractionsSettingsCommand(std::string petID) : PetID(std::move(petID)) {}

    const std::string PetID;
};

class GetPetInteractionsSettingsCommandHandler final : public ICommandHandlerWithResult {
public:
    GetPetInteractionsSettingsCommandHandler(PetsManager& petsManager, AssetsManager& assetsManager);

    const Type& CommandType() const override;
    Value Execute(Object& command) override;

private:
    // Both are held by reference and must outlive the handler.
    PetsManager& _petsManager;
    PetsSettings& _settings;
};

}  // namespace Fernhollow
