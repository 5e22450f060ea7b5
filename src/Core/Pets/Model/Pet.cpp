/*
 * Ties a pet's evolution level to the demands that it has there, and passes their events on.
 * CheckDemand decays the points, each demand finds its own level, and the lowest of these is the
 * mood, which picks the coefficient for evolution points. Decay stops once the level is complete
 * and no gift waits, until Evolve starts the next one. A new level means new demand objects, so
 * one fetched earlier belongs to the old level.
 */
#include "Core/Pets/Model/Pet.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Pet::Pet(PetSettings& settings, PetSave& save) : Settings(settings), Save(save) {
    // A new pet has no evolution data yet, and the next line dereferences it.
    if (!save.EvolutionData) save.EvolutionData = New<PetEvolutionSave>();
    _evolution = New<PetEvolutionLevel>(settings, *save.EvolutionData);
    // Restoring the saved points happens in the constructor above, before this subscription, so
    // loading a completed level does not raise OnReadyToEvolution.
    _evolution->OnPointsChanged.Add(this, &Pet::HandlePointsChanged);
    BuildDemands();
}

int Pet::MoodIdx() const {
    if (_demands.empty()) return 0;
    return std::ranges::min(_demands | std::views::transform(&PetDemand::Level));
}

float Pet::IncreaseEvolutionCoefficients() const {
    const std::vector<float>& coefficients = _evolution->MoodCoefficients();
    if (HasIndex(coefficients, MoodIdx())) return coefficients[MoodIdx()];
    Log::Error("The pet {0} has no coefficient for mood {1}", ID(), MoodIdx());
    return 1;
}

bool Pet::HasDemandPoints() const {
    return std::ranges::any_of(_demands, [](const PetDemand* demand) { return demand->Points() > 0; });
}

bool Pet::CheckDemand(float dt) {
    if (!IsDecaying()) return false;
    // SetPoints raises events, and a listener that evolved the pet would clear the list during the
    // loop; hence the snapshot.
    for (PetDemand* demand : Snapshot(_demands)) {
        if (demand->Points() <= 0) continue;
        // The floor of 0 matters, because SetPoints takes a negative value as a request for the
        // start value. With 1 point, a rate of 0.5 and 10 seconds, the plain result of -4 would
        // refill the demand.
        demand->SetPoints(std::max(0.0f, demand->Points() - demand->DecreaseDemandPerSecond() * dt));
    }
    return true;
}

float Pet::TimeToChangeLevel(const PetDemand& demand) const {
    const float rate = demand.DecreaseDemandPerSecond();
    if (IsReadyToEvolute() || rate <= 0) return PetDemand::Never;
    // On the very edge, a second of a slow decay may be too little to change a float, and a catch-up would crawl.
    const float leastChange = demand.Points() * std::numeric_limits<float>::epsilon();
    // With 50 points, an edge at 40 and a rate of 2 this gives 5 seconds; with 41 points the 0.5
    // is raised to 1.
    return std::max(1.0f, std::max(leastChange, demand.Points() - demand.MinPointsRange()) / rate);
}

float Pet::MinTimeToChange() const {
    float soonest = PetDemand::Never;
    for (const PetDemand* demand : _demands) soonest = std::min(soonest, TimeToChangeLevel(*demand));
    return soonest;
}

void Pet::Evolve() {
    if (!_evolution->IsMaxProgressReached()) return;
    StartLevel(_evolution->Level() + 1);
    for (PetDemand* demand : Snapshot(_demands)) demand->SetEvolutionStartPosition();
    // Raised by hand, since new demands find their level in their constructor, before AddDemand
    // subscribes to them.
    OnDemandLevelChanged();
    OnEvolved(*this);
    OnChanged();
}

void Pet::SetDemandsStartPosition() {
    for (PetDemand* demand : Snapshot(_demands)) demand->SetStartPosition();
}

void Pet::DebugReset() {
    StartLevel(0);
    OnChanged();
}

void Pet::StartLevel(int level) {
    _evolution->SetLevel(level);
    // The saved demands must go before the rebuild, or the new ones could start from the old
    // level's points. The constructor calls BuildDemands without this step, which is how saved
    // points survive a load.
    Save->DemandsData.clear();
    BuildDemands();
}

void Pet::BuildDemands() {
    ClearDemands();
    for (DemandSettings* kind : _evolution->DemandSettings())
        AddDemand(*New<PetDemand>(*kind, Save->DemandEntry(kind->ID)));
}

void Pet::AddDemand(PetDemand& demand) {
    demand.OnLevelChanged.Add(this, &Pet::HandleDemandLevelChanged);
    _demands.emplace_back(demand);
}

void Pet::ClearDemands() {
    // A demand may still be held elsewhere, for instance by an adapter, and must no longer report
    // to this pet.
    for (PetDemand* demand : _demands) demand->OnLevelChanged.Remove(this, &Pet::HandleDemandLevelChanged);
    _demands.clear();
}

void Pet::HandlePointsChanged() {
    if (_evolution->IsMaxProgressReached()) OnReadyToEvolution(*this);
}

void Pet::Dispose() {
    _evolution->OnPointsChanged.Remove(this, &Pet::HandlePointsChanged);
}

std::string Pet::ToString() const {
    std::string text = fmt::format("{} {} {}\n", Name(), _evolution->Level(), _evolution->Points());
    for (const PetDemand* demand : _demands) text += fmt::format("{} {}\n", demand->Name(), demand->Points());
    return text;
}

DESCRIBE(Pet) {
    type.Text(&Pet::ToString)
        .Property("ID", &Pet::ID)
        .Property("Name", &Pet::Name)
        .Property("Evolution", &Pet::Evolution)
        .Property("MoodIdx", &Pet::MoodIdx)
        .Property("IsGrown", &Pet::IsGrown)
        .Property("IsReadyToGetReward", &Pet::IsReadyToGetReward)
        .Property("IsReadyToEvolute", &Pet::IsReadyToEvolute);
}

}  // namespace Fernhollow
