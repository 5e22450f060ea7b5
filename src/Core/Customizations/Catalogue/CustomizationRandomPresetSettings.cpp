/*
 * Registers the fields of a random preset for reflection. The icon goes by the name _icon there,
 * unlike its member.
 */
#include "Core/Customizations/Catalogue/CustomizationRandomPresetSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(CustomizationRandomPresetSettings) {
    using S = CustomizationRandomPresetSettings;
    type.Field("WeightedItemsCount", &S::WeightedItemsCount)
        .Field("WeightedPrestigeMaxLevel", &S::WeightedPrestigeMaxLevel)
        .Field("_icon", &S::Icon);
}

}  // namespace Fernhollow
