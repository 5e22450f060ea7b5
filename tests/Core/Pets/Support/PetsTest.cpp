/*
 * Builds the fixture on which the tests of pets and rooms stand. YAML assets and two settings are
 * added on top of the MergeTest content, the pet and room managers are bound eagerly, and the
 * fixture binds itself as the pets' mediator, so what the managers announce ends up in petNews.
 * The remaining helpers drive a pet through those managers: into a room, up to the end of its
 * level, or through a spell in the background. Gifts go through the exchange, so a test can check
 * them in the balance.
 */
#include "tests/Core/Pets/Support/PetsTest.h"

#include "Core/Pets/Interaction/GetPetInteractionsSettingsCommand.h"
#include "Core/Pets/Interaction/PetsInteractionMediator.h"
#include "Core/Pets/PetsInboxManager.h"
#include "Core/Slots/Rewards/SlotQuestHandlers.h"
#include "Core/Slots/RoomInitializer.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Clock.h"
#include "Modules/Tools/Commands/CommandLocator.h"

namespace Fernhollow {
namespace {

// The anchors coins, demand and pet are bases that the assets merge with "<<", so fox and owl
// differ only in ID and Name. Demand levels are fractions of the full range: of 50 points, 0.3 and
// 0.7 give the bounds 15 and 35, and 0.5 gives the start at 25.
constexpr const char* PetAssets = R"(
coins: &coins { __type: ResourceQuestElement, type: Coins }
demand: &demand { __type: DemandSettings, IncreaseDemandRate: 2, DescreaseDemandRate: 0.1, StartingPointsInPercents: 0.5,
                  DemandLevels: [low, middle, high] }
pet: &pet
  __type: PetSettings
  DemandStateTriggerSettings: moods
  EvolutionSettings:
    - MaxRange: 10
      Demands: [food]
      MoodCoefficients: [0.5, 1, 2]
      MaxQuestsCount: 3
      EvolutionPrice: { <<: *coins, amount: 4 }
      RewardsList:
        - { RequiredPoints: 3, ExchangeElements: [{ <<: *coins, amount: 5 }] }
        - { RequiredPoints: 6, ExchangeElements: [{ <<: *coins, amount: 7 }] }
      FinalReward: [{ <<: *coins, amount: 20 }]
    - { MaxRange: 20, Demands: [food, play], MoodCoefficients: [0.5, 1, 2], MaxQuestsCount: 3,
        EvolutionPrice: { <<: *coins, amount: 8 } }
assets:
  low: { __type: DemandLevelSettings, PointsRange: [0, 0.3], LevelDescreaseCoefficient: 0.1, LevelIncreaseCoefficient: 2 }
  middle: { __type: DemandLevelSettings, PointsRange: [0.3, 0.7], LevelDescreaseCoefficient: 0.5, LevelIncreaseCoefficient: 1 }
  high: { __type: DemandLevelSettings, PointsRange: [0.7, 1], LevelIncreaseCoefficient: 0.5, BonusPointsEdge: 40, BonusPoints: 5 }
  food: { <<: *demand, ID: food }
  play: { <<: *demand, ID: play }
  fox: { <<: *pet, ID: fox, Name: Fox }
  owl: { <<: *pet, ID: owl, Name: Owl }
  moods: { __type: PetDemandStateTriggerSettings, States: [[SadIdle, [0, 1]], [NeutralIdle, [1, 2]], [HappyIdle, [2, 3]]] }
  touches:
    __type: PetInteractionsSettings
    States: [Interaction1]
    MagicStateTimers: [20, 40]
    PetSleepSettings: [100, 1]
    RewardsByPetLevel:
      0:
        - [Excited, { 1: [{ <<: *coins, amount: 1 }], 2: [{ __type: ResourceQuestElement, type: Crystals, amount: 50 }] }]
        - [Magical, { 1: [{ <<: *coins, amount: 10 }] }]
        - [Sleep, { 1: [{ <<: *coins, amount: 100 }] }])";

// The den may rise to level 3, but its exchanges hold a price for level 0 alone, so only the first
// level can be bought.
constexpr const char* RoomAssets = R"(
assets:
  den:
    __type: SlotSettings
    ID: den
    Unlocked: true
    MaxLevel: 3
    AdditionalSettings:
      - __type: LevelUpAdditionalSettings
        LevelUpExchanges:
          0: { requires: [{ __type: ResourceQuestElement, type: Coins, amount: 5 }],
               rewards: [{ __type: SlotLevelQuestElement, SlotID: den, amount: 1 }] }
  nest: { __type: SlotSettings, ID: nest, Unlocked: true, MaxLevel: 1 }
  vault: { __type: SlotSettings, ID: vault }
  attic: { __type: SlotSettings, ID: attic, Unlocked: true, Hidden: true })";

// The fold over the comma operator binds the services from left to right, each under its own type
// and its interfaces.
template <class... Services>
void BindAll(DiContainer& container) {
    (container.Bind<Services>().AsSelf().AsInterfaces().Eager(), ...);
}

}  // namespace

void PetsTest::Prepare() {
    MergeTest::Prepare();
    AddContent("settings/test_pets", PetAssets);
    AddContent("settings/test_rooms", RoomAssets);
    // These names must match the keys under "assets" in the two texts above.
    AddSettings("PetsSettings", "{ DefaultInteractionsSettings: touches, PetsSettingsList: [fox, owl] }");
    // The attic stands only in the full list, so the game knows it but the player does not begin
    // with it.
    AddSettings("SlotsSettings", "{ StartSlots: [den, nest, vault], AllSlotsSettings: [den, nest, vault, attic] }");
}

void PetsTest::Install(DiContainer& container) {
    MergeTest::Install(container);
    // Only the interface is bound here, so a manager that asks for IPetMediator reaches the
    // fixture's private overrides.
    container.BindInstance(*this).As<IPetMediator>();
    BindAll<PetsManager, PetsInboxManager, SlotsManager, PetsInSlotsManager>(container);
    BindAll<RoomInitializer, SlotQuestResourceHandler, SlotLevelQuestHandler>(container);
    BindAll<PetsSleepStateManager, PetsMagicalStateManager, PetsExcitedStateManager>(container);
    BindAll<PetsInteractionManager, PetsInteractionMediator>(container);
    BindAll<GetPetInteractionsSettingsCommandHandler, CommandLocator>(container);
}

// The pet comes first here, but AddPetToSlot takes the room first. The result is dereferenced at
// once, so both ids must name something that can be adopted.
Pet& PetsTest::Adopt(const std::string& petID, const std::string& roomID) {
    return *Ref<PetInSlot>(Homes().AddPetToSlot(roomID, petID))->Pet;
}

// Gives the whole range of the current level in one step, 10 points at the first level and 20 at
// the second, so the level is complete wherever the pet stood before. Rewards are collected only
// when the pet says that some are ready.
void PetsTest::Ripen(Pet& pet) {
    Pets().AddEvolutionPoints(pet.ID(), static_cast<float>(pet.Evolution().MaxRange()), false);
    if (pet.IsReadyToGetReward()) Pets().GetRewards(pet);
}

// The clock jumps while the focus is away, so the whole span counts as absence. The frames at the
// end let the game react to the return.
void PetsTest::StayAway(float seconds) {
    Application::Current().SetFocused(false);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Application::Current().SetFocused(true);
    Frames();
}

// The news is written before anything is given, and an empty list still leaves "0 gifts". With
// both gifts of the first level it reads "2 gifts", and 5 + 7 = 12 coins are handed to the
// exchange.
void PetsTest::GivePetEvolutionRewards(const EvolutionRewards& rewards) {
    petNews.push_back(std::to_string(rewards.size()) + " gifts");
    for (const EvolutionRewardSettings* gift : rewards)
        Exchange().TryGiveResources(gift->ExchangeElements, "EvolutionReward");
}

}  // namespace Fernhollow
