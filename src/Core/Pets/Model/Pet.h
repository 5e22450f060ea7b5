#pragma once

#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Core/Pets/Model/PetSave.h"

namespace Fernhollow {

/// One of the player's pets: its evolution level, and the demands that it has at that level.
class Pet final : public IDisposable {
public:
    Pet(PetSettings& settings, PetSave& save);

    Event<Pet&> OnEvolved;
    /// The points have reached the end of the level; a gift may still be waiting.
    Event<Pet&> OnReadyToEvolution;
    Event<> OnDemandLevelChanged;
    Event<> OnChanged;
    Event<> OnInteractionChanged;

    Ref<PetSettings> Settings;
    Ref<PetSave> Save;

    const std::string& ID() const { return Settings->ID; }
    const std::string& Name() const { return Settings->Name; }
    PetEvolutionLevel& Evolution() const { return *_evolution; }
    /// An evolution replaces them all.
    const std::vector<Ref<PetDemand>>& Demands() const { return _demands; }

    bool IsGrown() const { return Save->Grown; }
    void SetIsGrown(bool grown) { Save->Grown = grown; }
    bool IsReadyToGetReward() const { return _evolution->IsReadyToGetReward; }
    bool IsReadyToEvolute() const { return !IsReadyToGetReward() && _evolution->IsMaxProgressReached(); }
    bool MaxLevelReached() const { return _evolution->Level() >= _evolution->MaxLevel(); }

    /// The lowest level among the demands; 0 without any.
    int MoodIdx() const;
    /// What the mood makes of gained evolution points.
    float IncreaseEvolutionCoefficients() const;

    bool HasDemandPoints() const;
    /// The demands rest while the pet waits to evolve.
    bool IsDecaying() const { return HasDemandPoints() && !IsReadyToEvolute(); }
    /// Decays each demand at the rate of the level that it begins in. False when nothing decays.
    bool CheckDemand(float dt);
    bool Update(float dt) { return CheckDemand(dt); }
    /// The seconds, at least 1, until the demand drops out of its level, or `PetDemand::Never`.
    float TimeToChangeLevel(const PetDemand& demand) const;
    /// The same for whichever demand drops first.
    float MinTimeToChange() const;

    /// Does nothing until the points are complete. At the last level only the demands start again.
    void Evolve();
    void SetDemandsStartPosition();
    void DebugReset();

    void AddDemand(PetDemand& demand);
    void ClearDemands();

    void InvokeChanged() { OnChanged(); }
    void Dispose() override;
    std::string ToString() const;

private:
    void BuildDemands();
    void StartLevel(int level);
    void HandlePointsChanged();
    void HandleDemandLevelChanged() { OnDemandLevelChanged(); }

    Ref<PetEvolutionLevel> _evolution;
    std::vector<Ref<PetDemand>> _demands;
};

}  // namespace Fernhollow
