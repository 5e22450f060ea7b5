/*
 * Runs the player's pets on top of their saved records. Load makes a live pet for each record of a
 * known kind, and ActivatePets then charges the time since the last stamp and lets the second tick
 * go on from there. The stamp, LastUpdate, moves when decay changes something, or when decay is
 * about to start after standing still. Changes to points go through the manager, which marks the
 * save dirty, and the pets' own events are passed on to its listeners and the mediator.
 */
#include "Core/Pets/PetsManager.h"

#include <algorithm>

#include "Architecture/Events/EngineEventProvider.h"
#include "Core/Pets/IPetMediator.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

constexpr int64_t UtcMark = int64_t{1} << 62;
// Keeps bits 0 to 61, so a stamp saved as 5 ticks plus the mark reads as 5 again, and a stamp of 0
// stays 0.
constexpr int64_t TicksMask = UtcMark - 1;

/// The time left is a double because a float cannot count single seconds off a year.
bool Decay(Pet& pet, double seconds) {
    bool changed = false;
    while (seconds > 0) {
        // A step ends where the pet's next change is due, because the rate may differ after it.
        // With 3600 seconds to go and a change every 1500, the steps are 1500, 1500 and 600. A
        // negative time, as after the clock was set back, does nothing.
        const double step = std::min<double>(pet.MinTimeToChange(), seconds);
        changed |= pet.CheckDemand(static_cast<float>(step));
        seconds -= step;
    }
    return changed;
}

}  // namespace

PetsManager::PetsManager(SaveManager& saveManager, IPetMediator& mediator, AssetsManager& assetsManager)
    : _saveManager(saveManager), _mediator(mediator), _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {
    // Both events hold on to this manager until Dispose takes it off them.
    EngineEventProvider::OnSecondTick().Add(this, &PetsManager::UpdatePerSecond);
    EngineEventProvider::OnApplicationFocusChanged().Add(this, &PetsManager::OnApplicationFocusChanged);
}

Pet* PetsManager::GetPetByID(const std::string& petID) const {
    const auto found = std::ranges::find(_pets, petID, &Pet::ID);
    return found == _pets.end() ? nullptr : found->Get();
}

Pet* PetsManager::CreateAndAddPet(const std::string& petID) {
    PetSettings* settings = _settings.GetSettingsByID(petID);
    if (!settings) return nullptr;
    // Has to come before the pet joins the list. For the first pet the list is empty, so the stamp
    // moves to now, and the pet is not charged for time before it existed.
    ForgetIdleTime();
    const auto pet = New<Pet>(*settings, *PetSave::Create(*settings));
    pet->SetDemandsStartPosition();
    _pets.push_back(pet);
    _saveData->Pets.push_back(pet->Save);
    SetDirty(true);
    OnPetAdded(*pet);
    Subscribe(*pet);
    return pet;
}

void PetsManager::RemovePet(const std::string& petID) {
    Pet* pet = GetPetByID(petID);
    if (!pet) return;
    pet->OnEvolved.Remove(this, &PetsManager::HandleEvolved);
    pet->OnReadyToEvolution.Remove(this, &PetsManager::HandleReadyToEvolution);
    RemoveFirst(_pets, pet);
    RemoveFirst(_saveData->Pets, pet->Save);
    SetDirty(true);
    OnPetRemoved(*pet);
}

void PetsManager::GrownPet(const std::string& petID) {
    for (Pet* pet : _pets) {
        // There may be two pets of one kind. One that is already grown is passed over, so a second
        // call reaches the next.
        if (pet->ID() != petID || pet->IsGrown()) continue;
        pet->SetIsGrown(true);
        SetDirty(true);
        return;
    }
}

void PetsManager::ActivatePets() {
    // Needs Load to have run, since catching up reads the stamp from the record.
    _isActive = true;
    CatchUp();
}

void PetsManager::UpdatePetsAfterDowntime(double seconds) {
    bool changed = false;
    // The loop runs over a copy, because decay may set off handlers that add or remove pets. The
    // |= still calls Decay for each pet after one has changed.
    for (Pet* pet : Snapshot(_pets)) changed |= Decay(*pet, seconds);
    if (changed) MarkUpdated();
}

void PetsManager::UpdatePerSecond() {
    if (_isActive) UpdatePetsAfterDowntime(1);
}

void PetsManager::OnApplicationFocusChanged(bool focus) {
    // The focus can change before Load has fetched the record, and then there is no stamp to count
    // from.
    if (focus && _saveData) CatchUp();
}

void PetsManager::CatchUp() {
    UpdatePetsAfterDowntime((Clock::UtcNow() - DateTime{_saveData->LastUpdate & TicksMask}).TotalSeconds());
}

void PetsManager::MarkUpdated() {
    // The mark is put back on each write, to match the mask that CatchUp reads with.
    _saveData->LastUpdate = Clock::UtcNow().Ticks | UtcMark;
    SetDirty(true);
}

/// The stamp stands still while nothing decays. Whatever sets the decay going again calls this first, or the next
/// catch-up would charge the pet for all of that time.
void PetsManager::ForgetIdleTime(const Pet* ignored) {
    // True for an empty list as well. While some other pet is decaying the stamp must stay, or
    // that pet would be let off the time since it.
    if (std::ranges::none_of(_pets, [&](const Pet* pet) { return pet != ignored && pet->IsDecaying(); })) MarkUpdated();
}

PetDemand* PetsManager::TryGetDemand(const std::string& petID, const std::string& demandID) const {
    const Pet* pet = GetPetByID(petID);
    if (!pet) return nullptr;
    const auto found = std::ranges::find(pet->Demands(), demandID, &PetDemand::ID);
    return found == pet->Demands().end() ? nullptr : found->Get();
}

bool PetsManager::AddDemandPoints(const std::string& petID, const std::string& demandID, float points,
                                  bool withCoefficient) {
    PetDemand* demand = TryGetDemand(petID, demandID);
    if (!demand) return false;
    // Must look at the pets before the new points can start a decay.
    ForgetIdleTime();
    // Only the gain is scaled: 10 points at a coefficient of 0.5 lift a demand from 20 to 25.
    if (withCoefficient) points *= demand->IncreaseDemandCoefficient();
    SetDirty(true);
    demand->SetPoints(points + demand->Points());
    return true;
}

bool PetsManager::RemoveDemandPoints(const std::string& petID, const std::string& demandID, float points) {
    PetDemand* demand = TryGetDemand(petID, demandID);
    if (!demand) return false;
    SetDirty(true);
    // Stops at zero: taking 5 from 3 leaves 0.
    demand->SetPoints(std::max(0.0f, demand->Points() - points));
    return true;
}

bool PetsManager::AddEvolutionPoints(const std::string& petID, float points, bool withCoefficient) {
    Pet* pet = GetPetByID(petID);
    if (!pet) return false;
    if (pet->IsReadyToGetReward()) return true;

    PetEvolutionLevel& evolution = pet->Evolution();
    // Read before the points go in, so that the mediator hears of a level once, when it fills up,
    // and not again for points added to a full one.
    const bool wasComplete = evolution.IsMaxProgressReached();
    if (withCoefficient) points *= pet->IncreaseEvolutionCoefficients();
    SetDirty(true);
    evolution.SetPoints(evolution.Points() + points);
    if (!wasComplete && pet->IsReadyToEvolute()) _mediator.PetReadyToEvolute();
    OnPetEvolutionPointsChanged(*pet);
    return true;
}

bool PetsManager::RemoveEvolutionPoints(const std::string& petID, float points) {
    Pet* pet = GetPetByID(petID);
    if (!pet) return false;
    ForgetIdleTime();
    SetDirty(true);
    pet->Evolution().SetPoints(pet->Evolution().Points() - points);
    OnPetEvolutionPointsChanged(*pet);
    return true;
}

void PetsManager::GetRewards(Pet& pet) {
    PetEvolutionLevel& evolution = pet.Evolution();
    // The list is taken before the loop, because RewardReceived changes what still counts as not
    // received.
    const EvolutionRewards rewards = evolution.NotRecivedRewards();
    SetDirty(true);
    for (int left = CountOf(rewards); left > 0; --left) {
        // Goes out before RewardReceived, so listeners get the index of the gift being paid and
        // not of the one after it.
        OnEvolutionRewardReceived(pet, evolution.Level(), evolution.CurrentRewardIdx(), evolution.TotalRewardIdx());
        evolution.RewardReceived();
    }
    _mediator.GivePetEvolutionRewards(rewards);
}

void PetsManager::Subscribe(Pet& pet) {
    pet.OnEvolved.Add(this, &PetsManager::HandleEvolved);
    pet.OnReadyToEvolution.Add(this, &PetsManager::HandleReadyToEvolution);
}

void PetsManager::HandleEvolved(Pet& pet) {
    // This pet may already count as decaying when its event arrives. Were it not left out, it
    // would keep the old stamp in place and be charged for the time it stood still.
    ForgetIdleTime(&pet);
    OnPetEvolved(pet);
    SetDirty(true);
    _mediator.PetEvolutionLevelChanged();
}

void PetsManager::Load() {
    _saveData = _saveManager.Get<PetsSaveData>();
    for (PetSave* save : _saveData->Pets) {
        // An entry of an unknown kind stays in the record, in case the kind comes back.
        PetSettings* settings = save ? _settings.GetSettingsByID(save->ID) : nullptr;
        // The pet works on the saved object itself, so its changes are in the record when Save
        // hands it over.
        if (settings) Subscribe(*_pets.emplace_back(New<Pet>(*settings, *save)));
    }
}

void PetsManager::Save() {
    _saveManager.Set(*_saveData);
}

void PetsManager::Dispose() {
    EngineEventProvider::OnSecondTick().RemoveAll(this);
    EngineEventProvider::OnApplicationFocusChanged().RemoveAll(this);
}

std::vector<const IReferencedAsset*> PetsManager::GetAssetToLoad(bool blocking) {
    std::vector<const IReferencedAsset*> views;
    for (const Pet* pet : _pets) {
        const int current = pet->Evolution().Level();
        const int last = blocking ? current : pet->Evolution().MaxLevel();
        // For a pet at level 1 of at most 3, the blocking pass gives level 1 and the other gives 2
        // and 3. At the top level the other pass gives nothing.
        for (int level = blocking ? current : current + 1; level <= last; ++level) {
            const auto& view = pet->Settings->EvolutionSettings[level].ViewTemplateRef;
            if (view.IsSet()) views.push_back(&view);
        }
    }
    return views;
}

DESCRIBE(PetsManager) {}

}  // namespace Fernhollow
