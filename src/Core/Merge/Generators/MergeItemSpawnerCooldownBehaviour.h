#pragma once

#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Sources/RechargeBehaviour.h"
#include "Engine/System/Time/DateTime.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class MergeItemSpawnerCooldownSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsRequire> Require() const override {
        return SettingsRequire{TypeOf<MergeItemSpawnerBaseSettings>()};
    }

    /// The steps begin again after the last.
    bool renewable = false;
    std::vector<SpawnSequenceStep> spawnSteps;
};

class MergeItemSpawnerCooldownSave final : public SaveObject {
public:
    int spawnStep = 0;
    std::optional<TimerSave> cooldown;
};

/// The recharge of a generator.
class MergeItemSpawnerCooldownBehaviour final : public RechargeBehaviour {
public:
    explicit MergeItemSpawnerCooldownBehaviour(MergeItemSpawnerCooldownSettings& recharge)
        : RechargeBehaviour(recharge.spawnSteps, recharge.renewable), settings(recharge) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemSpawnerCooldownSave>(); }
    void Init() override;
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    int spawnStep() const { return Step(); }
    /// When the generator will be as full as it can get, in UTC; nothing when it is at its capacity now.
    std::optional<DateTime> FullRechargeTime() const;

    const Ref<MergeItemSpawnerCooldownSettings> settings;
    Weak<IMergeItemSpawner> Spawner;

    Event<MergeItemSpawnerCooldownBehaviour&> OnTimerStart;
    /// These two come when recharging stops, and for steps that passed unseen; not when one step follows another.
    Event<MergeItemSpawnerCooldownBehaviour&> OnTimerComplete;
    Event<MergeItemSpawnerCooldownBehaviour&> OnTimerSkip;

private:
    int& Charges() const override { return Spawner->Amount; }
    int Capacity() const override { return Spawner->ItemsCapacity(); }
    void LockDestroying(bool locked) override { Spawner->LockDestroying = locked; }
    void HandleExhausted() override { Spawner->HandleLastSpawn(); }
    void AnnounceStart() override { OnTimerStart(*this); }
    void AnnounceRestart() override { OnTimerStart(*this); }
    void AnnounceEnd(bool skipped) override { (skipped ? OnTimerSkip : OnTimerComplete)(*this); }
};

}  // namespace Fernhollow
