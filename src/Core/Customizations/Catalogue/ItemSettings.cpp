/*
 * Registers the catalogue's item types for reflection. Prestige, icon and weight are described
 * once, on the shared base.
 */
#include "Core/Customizations/Catalogue/ItemSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(ItemSettings) {
    type.Field("_icon", &ItemSettings::Icon)
        .Field("_weight", &ItemSettings::Weight)
        .Field("_prestige", &ItemSettings::Prestige);
}

DESCRIBE(PetSkinBinding) {
    type.Field("Skin", &PetSkinBinding::Skin);
}

DESCRIBE(PetItemSettings) {
    // These are stored as bindings; Skins() copies them into plain strings on each call.
    type.Field("_skins", &PetItemSettings::_skins);
}

DESCRIBE(RoomItemSettings) {
    type.Field("_viewTemplateRef", &RoomItemSettings::ViewTemplateRef);
}

}  // namespace Fernhollow
