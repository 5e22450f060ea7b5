/*
 * Gives reflection a text name for each slot. The list is written out by hand, so a slot added to
 * the enum has no name here until a line is added for it too.
 */
#include "Subsystem/Audio/SoundSlot.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SoundSlot) {
    using enum SoundSlot;
    // The text and the enumerator are independent: renaming an enumerator leaves its string as it
    // was. The `slot` fields of `ButtonSound` and `SoundProfile` are of this type.
    type.Value("None", None)
        .Value("MusicMainMenu", MusicMainMenu)
        .Value("MusicGameMerge", MusicGameMerge)
        .Value("MusicGameExpedition", MusicGameExpedition)
        .Value("UIFail", UIFail)
        .Value("UIButtonClick", UIButtonClick)
        .Value("UIWindowOpen", UIWindowOpen)
        .Value("UIWindowClose", UIWindowClose)
        .Value("UIDialogueLettering", UIDialogueLettering)
        .Value("MergeTap", MergeTap)
        .Value("MergeMerge", MergeMerge)
        .Value("MergeSpawn", MergeSpawn)
        .Value("MergeDrop", MergeDrop)
        .Value("MergeCollectCoins", MergeCollectCoins)
        .Value("MergeCollectCrystals", MergeCollectCrystals)
        .Value("MergeCollectEnergy", MergeCollectEnergy)
        .Value("MergeCollectExperience", MergeCollectExperience)
        .Value("LocationPlayerStep", LocationPlayerStep)
        .Value("LocationMobRemove", LocationMobRemove)
        .Value("LocationObjectRemove", LocationObjectRemove)
        .Value("LocationQuestComplete", LocationQuestComplete)
        .Value("LocationQuestMobComplete", LocationQuestMobComplete)
        .Value("PetEvolution", PetEvolution);
}

}  // namespace Fernhollow
