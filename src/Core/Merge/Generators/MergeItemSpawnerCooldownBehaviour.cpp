/*
 * Ties the general recharge logic of RechargeBehaviour to a generator, saves its step and timer,
 * and foretells when the generator will be full. The forecast walks through the coming steps on
 * local copies, so it changes neither the charges nor the running timer.
 */
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemSpawnerCooldownSettings::CreateBehaviour() {
    return New<MergeItemSpawnerCooldownBehaviour>(*this);
}

void MergeItemSpawnerCooldownBehaviour::Init() {
    // Found by its interface, so any kind of generator will do. It must be set before the base
    // Init, since the overrides dereference it.
    Spawner = entity->GetBaseBehaviour<IMergeItemSpawner>();
    RechargeBehaviour::Init();
}

Ref<SaveObject> MergeItemSpawnerCooldownBehaviour::Save() {
    const auto save = New<MergeItemSpawnerCooldownSave>();
    save->spawnStep = Step();
    save->cooldown = SaveTimer();
    return save;
}

void MergeItemSpawnerCooldownBehaviour::Load(SaveObject& save) {
    const auto& saved = *save.As<MergeItemSpawnerCooldownSave>();
    Restore(saved.spawnStep, saved.cooldown);
}

std::optional<DateTime> MergeItemSpawnerCooldownBehaviour::FullRechargeTime() const {
    // A copy, although Charges returns a reference: the loop below must not fill the real
    // generator.
    int charges = Charges();
    if (charges >= Capacity()) return std::nullopt;

    // Counts from the start of a running timer, since the loop adds the whole cooldown of the
    // current step.
    DateTime time = cooldown ? cooldown->StartTime() : Clock::UtcNow();
    // Steps that add nothing would go round for ever.
    int idleSteps = 0;
    for (int index = Step(); charges < Capacity() && CanStart(StepAt(index)); index = StepAfter(index)) {
        const SpawnSequenceStep& step = *StepAt(index);
        idleSteps = step.addAmount > 0 ? 0 : idleSteps + 1;
        // More idle steps in a row than the list has means that a full round added nothing. A step
        // that adds charges sets the count back to 0.
        if (idleSteps > CountOf(settings->spawnSteps)) break;
        time = time.AddSeconds(step.cooldown);
        // From 4 charges of 10, steps of 3 charges in 60 seconds give 7 after one minute and 10
        // after two, as long as CanStart lets them run.
        charges = SaturatingAdd(charges, step.addAmount);
    }
    return time;
}

DESCRIBE(MergeItemSpawnerCooldownSettings) {
    using Self = MergeItemSpawnerCooldownSettings;
    type.Field("renewable", &Self::renewable).Field("spawnSteps", &Self::spawnSteps);
}

DESCRIBE(MergeItemSpawnerCooldownSave, "Fernhollow.Core.Merge.MergeItemSpawnerCooldownSave") {
    using Self = MergeItemSpawnerCooldownSave;
    type.Field("spawnStep", &Self::spawnStep).Field("cooldown", &Self::cooldown);
}

DESCRIBE(MergeItemSpawnerCooldownBehaviour) {}

}  // namespace Fernhollow
