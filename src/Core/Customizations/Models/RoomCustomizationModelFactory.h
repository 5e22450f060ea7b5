#pragma once

#include "Core/Customizations/Models/RoomCustomizationModel.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class RoomsCustomizationsManager;

/// Makes the model of a room as it is furnished now.
class RoomCustomizationModelFactory final : public virtual Object {
public:
    RoomCustomizationModelFactory(AssetsManager& assetsManager, RoomsCustomizationsManager& customizations);

    /// None for no room, or one that the catalogue lacks.
    Ref<IRoomCustomizationModel> Create(Slot* room) const;

private:
    CustomizationsSettings& _settings;
    RoomsCustomizationsManager& _customizations;
};

}  // namespace Fernhollow
