#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Core/Customizations/Catalogue/SlotCustomizationSettings.h"
#include "Engine/Object/Asset.h"

namespace Fernhollow {

class PetAnimationStateSettings;

/// What one pet can wear, and how the wardrobe presents it.
class PetCustomizationSettings final : public Asset, public IIDKeepersHolder {
public:
    IDBinding ID;
    std::string Name;
    Ref<Sprite> Avatar;
    ReferencedAsset<SceneObject> ViewTemplateRef;
    Ref<PetAnimationStateSettings> AnimationStateSettings;
    std::vector<Ref<PetSlotCustomizationSettings>> SlotSettings;
    IDBinding RoomID;
    /// What the pet is worth with nothing on.
    int Prestige = 0;
    /// The lines that it says.
    std::vector<std::string> Texts;

    std::vector<PetItem> Items() const { return EntriesOf<PetItem>(SlotSettings); }
    std::vector<IIDKeeper*> IDKeepers() const override { return KeepersOf(Items()); }
};

}  // namespace Fernhollow
