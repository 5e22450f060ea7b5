/*
 * Ties the general recharge logic of RechargeBehaviour to the dropper on the same entity and saves
 * its progress. Save and Load pass the step and the timer between the base class and the save
 * object.
 */
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemDropperCooldownSettings::CreateBehaviour() {
    return New<MergeItemDropperCooldownBehaviour>(*this);
}

void MergeItemDropperCooldownBehaviour::Init() {
    // The overrides that serve the base class dereference Dropper, so it has to be found before
    // the base Init runs.
    Dropper = entity->GetBehaviour<MergeItemDropperBaseBehaviour>();
    RechargeBehaviour::Init();
}

Ref<SaveObject> MergeItemDropperCooldownBehaviour::Save() {
    const auto save = New<MergeItemDropperCooldownSave>();
    save->dropStep = Step();
    save->cooldown = SaveTimer();
    return save;
}

void MergeItemDropperCooldownBehaviour::Load(SaveObject& save) {
    const auto& saved = *save.As<MergeItemDropperCooldownSave>();
    // The step and its timer are restored together, since the timer belongs to that step.
    Restore(saved.dropStep, saved.cooldown);
}

DESCRIBE(MergeItemDropperCooldownSettings) {
    using Self = MergeItemDropperCooldownSettings;
    type.Field("renewable", &Self::renewable).Field("dropSteps", &Self::dropSteps);
}

DESCRIBE(MergeItemDropperCooldownSave, "Fernhollow.Core.Merge.MergeItemDropperCooldownSave") {
    using Self = MergeItemDropperCooldownSave;
    type.Field("dropStep", &Self::dropStep).Field("cooldown", &Self::cooldown);
}

DESCRIBE(MergeItemDropperCooldownBehaviour) {}

}  // namespace Fernhollow
