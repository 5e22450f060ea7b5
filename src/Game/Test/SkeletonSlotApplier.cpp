/*
 * Swaps the pictures in a skeleton figure's slots, at random or one by one, and can put the
 * defaults back. _skin keeps the attachments of the skin "full" unchanged, while _customSkin takes
 * the changes; WhenStarted fills both, so it has to run before anything is equipped. The random
 * methods draw an index with EquipAny, and paired slots reuse that index so that their pictures
 * match.
 */
#include "Game/Test/SkeletonSlotApplier.h"

#include "Engine/Animation/Skeleton/AnimationState.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

void SkeletonSlotApplier::Randomize() {
    RandomizeTatoo();
    RandomizeCrystall();
    RandomizeBrow();
    RandomizeGlass();
    RandomizeNeck();
    RandomizeLeftEar();
    RandomizeRightDownEar();
    RandomizeRightUpEar();
}

void SkeletonSlotApplier::RandomizeRightDownEar() {
    // The inner call runs first and changes the first slot, then its index picks the picture for
    // the second. If it draws 3 and EarRD2Sprites has two entries, the second slot goes back to
    // its default.
    EquipOrReset(EarRD2Sprites, EquipAny(EarRD1Sprites, "pivot_earring_R_down_1"), "pivot_earring_R_down_2");
}

void SkeletonSlotApplier::ResetSkin() {
    _customSkin = {"custom", _skin.attachments};
    RefreshSkeletonAttachments();
}

void SkeletonSlotApplier::Equip(Sprite& sprite, const std::string& slotName) {
    // Works on a copy of the default attachment and replaces only the sprite, so the slot's other
    // attachment data carries over.
    Attachment attachment = DefaultOf(slotName);
    attachment.sprite = sprite;
    _customSkin.SetAttachment(std::move(attachment));
    RefreshSkeletonAttachments();
}

void SkeletonSlotApplier::RefreshSkeletonAttachments() {
    SkeletonGraphic->GetSkeleton().SetSkin(_customSkin);
    // The setup pose makes the slots take their attachments from the skin just set. The animation
    // is applied after it, as the reset would otherwise undo what the animation does to the slots.
    SkeletonGraphic->GetSkeleton().SetSlotsToSetupPose();
    SkeletonGraphic->GetAnimationState().Apply();
}

void SkeletonSlotApplier::WhenStarted() {
    if (!SkeletonGraphic) SkeletonGraphic = GetObject().GetComponentInChildren<Engine::SkeletonGraphic>();
    const Skin* full = SkeletonGraphic->GetSkeleton().Data().FindSkin("full");
    if (!full) throw std::invalid_argument("The figure has no skin 'full'");
    _skin = *full;
    ResetSkin();
    if (_randomizeButton) _randomizeButton->OnClick.Add(this, &SkeletonSlotApplier::Randomize);
    if (_resetButton) _resetButton->OnClick.Add(this, &SkeletonSlotApplier::ResetSkin);
}

const Attachment& SkeletonSlotApplier::DefaultOf(const std::string& slotName) const {
    // The slot's name serves as the attachment's name too, so an attachment under another name is
    // not found.
    if (const Attachment* attachment = _skin.FindAttachment(slotName, slotName)) return *attachment;
    throw std::invalid_argument("The skin 'full' has nothing in the slot '" + slotName + "'");
}

int SkeletonSlotApplier::EquipAny(const Sprites& sprites, const std::string& slotName) {
    if (sprites.empty()) return -1;
    const int index = Random::Cosmetic().Range(0, CountOf(sprites));
    EquipAt(sprites, index, slotName);
    // Returned even when the entry is null and nothing was equipped, so a paired slot can still
    // change.
    return index;
}

bool SkeletonSlotApplier::EquipAt(const Sprites& sprites, int index, const std::string& slotName) {
    // Catches the -1 of an empty list, an index past the end of a shorter paired list, and a null
    // entry. The slot then keeps its present picture.
    if (!HasIndex(sprites, index) || !sprites[index]) return false;
    Equip(*sprites[index], slotName);
    return true;
}

void SkeletonSlotApplier::EquipOrReset(const Sprites& sprites, int index, const std::string& slotName) {
    // A negative index means that nothing was drawn, so the slot is left alone. Only a drawn index
    // without a picture resets it.
    if (index < 0 || EquipAt(sprites, index, slotName)) return;
    _customSkin.SetAttachment(DefaultOf(slotName));
    RefreshSkeletonAttachments();
}

DESCRIBE(SkeletonSlotApplier) {
    using T = SkeletonSlotApplier;
    type.Field("SkeletonGraphic", &T::SkeletonGraphic)
        .Field("TattooSprites", &T::TattooSprites)
        .Field("CrystallSprites", &T::CrystallSprites)
        .Field("BrowRSprites", &T::BrowRSprites)
        .Field("BrowLSprites", &T::BrowLSprites)
        .Field("EarLSprites", &T::EarLSprites)
        .Field("EarRUSprites", &T::EarRUSprites)
        .Field("EarRD1Sprites", &T::EarRD1Sprites)
        .Field("EarRD2Sprites", &T::EarRD2Sprites)
        .Field("GlassRSprites", &T::GlassRSprites)
        .Field("GlassLSprites", &T::GlassLSprites)
        .Field("Neck1Sprites", &T::Neck1Sprites)
        .Field("Neck2Sprites", &T::Neck2Sprites)
        .Field("_randomizeButton", &T::_randomizeButton)
        .Field("_resetButton", &T::_resetButton);
}

}  // namespace Fernhollow
