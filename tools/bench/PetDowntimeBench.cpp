/*
 * Measures how long the pets take to catch up on a year of decay. It builds pet settings in
 * memory, registers them in the asset library beside a catalogue that names them, and lets the
 * assets manager load them through a container as the game would. The pets are created after that,
 * since they are made from the loaded settings. The timed loop then refills the demands and
 * applies the year, and a final check confirms that they ran out.
 */
#include <benchmark/benchmark.h>

#include "Core/Pets/IPetMediator.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/System/Files/TemporaryFolder.h"
#include "Engine/System/Runtime.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/AssetsManager/AssetsSettings.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/Save/SaveSettings.h"

namespace Fernhollow {
namespace {

constexpr int PetCount = 20;
constexpr int DemandCount = 5;
constexpr int DemandLevelCount = 5;
constexpr float FullPoints = 50;
constexpr double Year = 365.0 * 24 * 3600;

/// Decay tells the game nothing.
struct NoListener final : IPetMediator {
    void PetReadyToEvolute() override {}
    void PetEvolutionLevelChanged() override {}
    void GivePetEvolutionRewards(const EvolutionRewards&) override {}
};

/// Each at a rate of its own, so that no two change level in the same step.
Ref<DemandSettings> MakeDemand(int index, double secondsToEmpty) {
    const auto demand = New<DemandSettings>();
    demand->ID = std::to_string(index);
    demand->StartingPointsInPercents = 1;
    // Demand 0 loses its points in exactly the given time and demand 4 loses them 1.52 times as
    // fast. With 3600 seconds to empty, demand 0 drops 50 / 3600, about 0.014 points a second.
    demand->DescreaseDemandRate = static_cast<float>(FullPoints / secondsToEmpty * (1 + 0.13 * index));
    for (int level = 0; level < DemandLevelCount; ++level) {
        demand->DemandLevels.emplace_back(New<DemandLevelSettings>())->PointsRange = {
            // Cuts the span from 0 to 1 into five equal parts: level 0 covers 0 to 0.2 and level 4
            // covers 0.8 to 1. Neighbours share their border value, so there is no gap between
            // them.
            static_cast<float>(level) / DemandLevelCount, static_cast<float>(level + 1) / DemandLevelCount};
    }
    return demand;
}

void AddSettings(double secondsToEmpty) {
    const auto pet = New<PetSettings>();
    pet->ID = "pet";
    EvolutionLevelSettings& level = pet->EvolutionSettings.emplace_back();
    level.MaxRange = 10;
    for (int index = 0; index < DemandCount; ++index) level.Demands.push_back(MakeDemand(index, secondsToEmpty));
    const auto pets = New<PetsSettings>();
    pets->PetsSettingsByID.Add(pet->ID, pet);

    const auto catalogue = New<AssetsSettings>();
    // These keys must match the names under "settings/" below, or the catalogue would point to
    // settings that the library does not hold.
    for (const char* key : {"PetsSettings", "SaveSettings"}) catalogue->ModulesSettingsRefs.emplace_back(key);
    AssetLibrary& library = AssetLibrary::Current();
    library.Add("settings/PetsSettings", *pets);
    library.Add("settings/SaveSettings", *New<SaveSettings>());
    library.Add(std::string("settings/") + AssetsManager::SETTINGS_KEY, *catalogue);
}

/// Coming back after a year to twenty pets with five full demands each. The budget is 50 ms.
void PetsAfterAYearAway(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Runtime runtime({.dataFolder = dataFolder.Path(), .seed = 1});
    AddSettings(TimeSpan::FromHours(static_cast<double>(state.range(0))).TotalSeconds());

    const auto container = New<DiContainer>();
    container->Bind<AssetsManager>();
    container->Bind<SaveManager>();
    container->Bind<PetsManager>();
    container->BindInstance(*New<NoListener>()).As<IPetMediator>();
    // Loading is spread over frames, so the runtime is stepped by hand until it has finished. The
    // managers resolved below need its result.
    for (const auto loading = container->Resolve<AssetsManager>().LoadModulesSettings(); loading.IsRunning();)
        runtime.Step();
    auto& pets = container->Resolve<PetsManager>();
    pets.Load();
    for (int index = 0; index < PetCount; ++index) pets.CreateAndAddPet("pet");

    for (auto _ : state) {
        // The pass before has emptied the demands, so without this the later iterations would time
        // pets that have nothing left to lose. The refill is part of the measured time.
        for (Pet* pet : pets.Pets()) pet->SetDemandsStartPosition();
        pets.UpdatePetsAfterDowntime(Year);
    }
    if (pets.Pets().back()->HasDemandPoints()) state.SkipWithError("The demands did not run out");
}

// Both cases empty within the year's 8760 hours, which the check above relies on. At 8000 hours
// the slowest demand lasts most of the year, while the fastest is empty after 8000 / 1.52, about
// 5263 hours. At 1 hour nearly the whole year is spent on empty demands.
BENCHMARK(PetsAfterAYearAway)->ArgName("hours to empty")->Arg(1)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Fernhollow
