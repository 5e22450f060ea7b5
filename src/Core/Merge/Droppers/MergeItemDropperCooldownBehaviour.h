/*
 * Adapts RechargeBehaviour to a dropper: the base class runs the steps and the timer, and the
 * private overrides give it the dropper's count, capacity, lock and ending. No second count is
 * held here, so both behaviours work on the same amount. Outsiders follow the timer through the
 * events.
 */
#pragma once

#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Core/Merge/Sources/RechargeBehaviour.h"

namespace Fernhollow {

using DropSequenceStep = SpawnSequenceStep;

class MergeItemDropperCooldownSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    // The behaviour looks up a dropper on its own entity, so the dropper's settings are named as
    // required.
    std::optional<SettingsRequire> Require() const override {
        return SettingsRequire{TypeOf<MergeItemDropperBaseSettings>()};
    }

    /// The steps begin again after the last.
    bool renewable = false;
    // A save stores a position in this list, so reordering the steps changes where a saved refill
    // goes on.
    std::vector<DropSequenceStep> dropSteps;
};

class MergeItemDropperCooldownSave final : public SaveObject {
public:
    int dropStep = 0;
    std::optional<TimerSave> cooldown;
};

/// The refill of a dropper.
class MergeItemDropperCooldownBehaviour final : public RechargeBehaviour {
public:
    // The base class is built before the settings member, so it takes its steps from the
    // parameter.
    explicit MergeItemDropperCooldownBehaviour(MergeItemDropperCooldownSettings& refill)
        : RechargeBehaviour(refill.dropSteps, refill.renewable), settings(refill) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemDropperCooldownSave>(); }
    void Init() override;
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    int dropStep() const { return Step(); }

    const Ref<MergeItemDropperCooldownSettings> settings;
    // Set in Init; the overrides below use it without a test and must not run earlier.
    Weak<MergeItemDropperBaseBehaviour> Dropper;

    /// Only for the first of several steps in a row: they all run on the same timer.
    Event<MergeItemDropperCooldownBehaviour&> OnTimerStart;
    Event<MergeItemDropperCooldownBehaviour&> OnTimerComplete;
    Event<MergeItemDropperCooldownBehaviour&> OnTimerSkip;

private:
    // A reference, so that a change made by the base class lands directly in the dropper's own
    // count.
    int& Charges() const override { return Dropper->amount; }
    int Capacity() const override { return Dropper->settings->itemsCapacity; }
    // While this is set, HandleLastDrop returns at once and an empty dropper stays on the board.
    void LockDestroying(bool locked) override { Dropper->lockDestroying = locked; }
    void HandleExhausted() override { Dropper->HandleLastDrop(); }
    void AnnounceStart() override { OnTimerStart(*this); }
    // An end raises one of the two events, by whether it was skipped.
    void AnnounceEnd(bool skipped) override { (skipped ? OnTimerSkip : OnTimerComplete)(*this); }
};

}  // namespace Fernhollow
