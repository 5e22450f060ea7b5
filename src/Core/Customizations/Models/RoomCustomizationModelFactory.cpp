/*
 * Joins a room with its customization settings and its equipped items into a new model on each
 * call, along with a slots model that asks the same manager.
 */
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"

#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

RoomCustomizationModelFactory::RoomCustomizationModelFactory(AssetsManager& assetsManager,
                                                             RoomsCustomizationsManager& customizations)
    : _settings(assetsManager.RequireModuleSettings<CustomizationsSettings>()), _customizations(customizations) {}

Ref<IRoomCustomizationModel> RoomCustomizationModelFactory::Create(Slot* room) const {
    // A null room skips the lookup, so both it and an unknown room end in the null return below.
    const auto* settings = room ? _settings.FindRoom(room->ID()) : nullptr;
    if (!settings) return nullptr;
    // The model's own Ref keeps the new slots model alive after this statement.
    return New<RoomCustomizationModel>(*room, *settings, _customizations.GetEquippedItems(room->ID()),
                                       *New<RoomCustomizationSlotsModel>(room->ID(), _customizations));
}

DESCRIBE(RoomCustomizationModelFactory) {}

}  // namespace Fernhollow
