#pragma once

#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Animation/Skeleton/Skin.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

/// Tries pictures out in a figure's slots, on a private copy of its skin "full".
class SkeletonSlotApplier final : public Component {
public:
    void Randomize();
    void RandomizeTatoo() { EquipAny(TattooSprites, "pivot_tattoo"); }
    void RandomizeCrystall() { EquipAny(CrystallSprites, "pivot_crystal"); }
    void RandomizeBrow() { EquipAt(BrowRSprites, EquipAny(BrowLSprites, "pivot_brow_L"), "pivot_brow_R"); }
    void RandomizeGlass() { EquipAt(GlassRSprites, EquipAny(GlassLSprites, "pivot_glasses_2"), "pivot_glasses_1"); }
    void RandomizeNeck() { EquipOrReset(Neck2Sprites, EquipAny(Neck1Sprites, "pivot_neck_1"), "pivot_neck_2"); }
    void RandomizeLeftEar() { EquipAny(EarLSprites, "pivot_earring_L"); }
    void RandomizeRightDownEar();
    void RandomizeRightUpEar() { EquipAny(EarRUSprites, "pivot_earring_R_up"); }
    void ResetSkin();

    /// Throws when the skin "full" has nothing in the slot to take the picture's place from.
    void Equip(Sprite& sprite, const std::string& slotName);
    void RefreshSkeletonAttachments();

private:
    friend Description<SkeletonSlotApplier>;
    using Sprites = std::vector<Ref<Sprite>>;

    void WhenStarted() override;
    const Attachment& DefaultOf(const std::string& slotName) const;
    /// Gives the index that it drew, or -1 for an empty list.
    int EquipAny(const Sprites& sprites, const std::string& slotName);
    /// False when the list has no picture there.
    bool EquipAt(const Sprites& sprites, int index, const std::string& slotName);
    void EquipOrReset(const Sprites& sprites, int index, const std::string& slotName);

    Weak<Engine::SkeletonGraphic> SkeletonGraphic;
    Sprites TattooSprites;
    Sprites CrystallSprites;
    Sprites BrowRSprites;
    Sprites BrowLSprites;
    Sprites EarLSprites;
    Sprites EarRUSprites;
    Sprites EarRD1Sprites;
    Sprites EarRD2Sprites;
    Sprites GlassRSprites;
    Sprites GlassLSprites;
    Sprites Neck1Sprites;
    Sprites Neck2Sprites;
    Weak<Button> _randomizeButton;
    Weak<Button> _resetButton;

    Skin _skin;
    Skin _customSkin;
};

}  // namespace Fernhollow
