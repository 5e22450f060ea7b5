/*
 * Creates the dropper's behaviour, lists what the dropper can give and describes the settings for
 * reflection. Items turns either kind of main list into one weighted form, and HasChainItem
 * searches that form, so the search needs no case for each kind.
 */
#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"

#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemDropperBaseSettings::CreateBehaviour() {
    return New<MergeItemDropperBaseBehaviour>(*this);
}

WeightedModels MergeItemDropperBaseSettings::Items() const {
    // The list of the other kind is ignored even if it is filled in, and lastDrop is not included.
    return dropperType == DropperType::Sequential ? SpawnLists::AsWeighted(mainDropSequential) : mainDropRandom;
}

bool MergeItemDropperBaseSettings::HasChainItem(const MergeChainModel& chain, int lvl) const {
    return SpawnLists::HasChainItem(Items(), chain, lvl);
}

DESCRIBE(DropperType) {
    type.Value("Random", DropperType::Random).Value("Sequential", DropperType::Sequential);
}

DESCRIBE(MergeItemDropperBaseSettings) {
    using Self = MergeItemDropperBaseSettings;
    // The quoted names are separate from the C++ members, so renaming a member does not rename its
    // described field.
    type.Field("itemsInitial", &Self::itemsInitial)
        .Field("itemsCapacity", &Self::itemsCapacity)
        .Field("destroyWhenEmpty", &Self::destroyWhenEmpty)
        .Field("replaceWithLastDrop", &Self::replaceWithLastDrop)
        .Field("squareRadius", &Self::squareRadius)
        .Field("dropperType", &Self::dropperType)
        .Field("mainDropRandom", &Self::mainDropRandom)
        .Field("mainDropSequential", &Self::mainDropSequential)
        .Field("lastDrop", &Self::lastDrop);
}

}  // namespace Fernhollow
