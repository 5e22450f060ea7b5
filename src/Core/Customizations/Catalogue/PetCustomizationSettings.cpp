/*
 * Registers a pet's settings for reflection: its identity, its looks, its slots and its home room.
 * The described names match the members here, unlike in the room settings, where they start with
 * an underscore.
 */
#include "Core/Customizations/Catalogue/PetCustomizationSettings.h"

#include "Core/Pets/Settings/PetStateSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(PetCustomizationSettings) {
    using S = PetCustomizationSettings;
    type.Field("ID", &S::ID)
        .Field("Name", &S::Name)
        .Field("Avatar", &S::Avatar)
        .Field("ViewTemplateRef", &S::ViewTemplateRef)
        .Field("AnimationStateSettings", &S::AnimationStateSettings)
        .Field("SlotSettings", &S::SlotSettings)
        .Field("RoomID", &S::RoomID)
        .Field("Prestige", &S::Prestige)
        .Field("Texts", &S::Texts);
}

}  // namespace Fernhollow
