/*
 * Drives the quest generator by hand from a scene: one button runs a whole generation and four
 * others run a single step each, on inputs taken from the fields. WhenWoken prepares the models,
 * hooks the buttons and creates the pet, which adds a level button for each of its demands.
 * Generation and steps are both given that live pet, so raised levels carry into later runs. Each
 * step also gets a new state from CreateState, which is dropped when the step ends.
 */
#include "Game/Test/TestQuestGeneratorSceneHierarchy.h"

#include <fmt/ranges.h>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/Model/PetSave.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Quest.h"
#include "Submodule/Pets.Quests/Generator/QuestChoices.h"
#include "Submodule/Pets.Quests/Generator/QuestGenerator.h"

namespace Fernhollow {

void TestQuestGeneratorSceneHierarchy::GenerateQuestButtonOnClick() {
    Log::Info("GenerateQuest begin");
    std::vector<std::string> demands;
    // Read at the click, so the log shows the levels after any raises made with the level buttons.
    for (const auto& demand : _pet->Demands()) {
        demands.push_back(
            fmt::format("id: {0} points: {1} level: {2}", demand->ID(), demand->Points(), demand->Level()));
    }
    Log::Info(fmt::format("Pet: {}", fmt::join(demands, ",")));
    QuestGenerator::GenerateQuest(_currentQuestSettingsIndex, CreateArgs(), *QuestGeneratorSettings, true);
    Log::Info("GenerateQuest end");
}

void TestQuestGeneratorSceneHierarchy::TestSelectMainDemand() {
    // The step tests differ only in the function that they pass. One step's choice does not reach
    // the next: whatever an earlier step would have chosen comes from the fields, through
    // CreateState.
    RunStep(&QuestGeneratorFormulas::SelectMainDemand);
}

void TestQuestGeneratorSceneHierarchy::TestSelectMainMergeChain() {
    RunStep(&QuestGeneratorFormulas::SelectMainMergeChain);
}

void TestQuestGeneratorSceneHierarchy::TestSelectMergeItem() {
    RunStep(&QuestGeneratorFormulas::SelectMergeItem);
}

void TestQuestGeneratorSceneHierarchy::TestSelectAdditionalMergeChain() {
    RunStep(&QuestGeneratorFormulas::SelectAdditionalMergeChain);
}

void TestQuestGeneratorSceneHierarchy::WhenWoken() {
    using T = TestQuestGeneratorSceneHierarchy;
    Log::AddEngineTarget();
    EntityModel::Init();
    MergeChainModel::Init();
    GenerateQuestButton->Button->OnClick.Add(this, &T::GenerateQuestButtonOnClick);
    SelectMainDemandButton->OnClick.Add(this, &T::TestSelectMainDemand);
    SelectMainMergeChainButton->OnClick.Add(this, &T::TestSelectMainMergeChain);
    SelectMergeItemButton->OnClick.Add(this, &T::TestSelectMergeItem);
    SelectAdditionalMergeChainButton->OnClick.Add(this, &T::TestSelectAdditionalMergeChain);
    // The generate handler dereferences the pet, so it has to exist before the first click is
    // handled.
    _pet = CreatePet();
}

Ref<Pet> TestQuestGeneratorSceneHierarchy::CreatePet() {
    const auto save = New<PetSave>();
    save->ID = PetSettings->ID;
    // Set before the pet is built, because the constructor receives the save.
    save->EvolutionData->Level = PetLevel;
    const auto pet = New<Pet>(*PetSettings, *save);
    for (const auto& demand : pet->Demands()) AddLevelButton(*demand);
    return pet;
}

void TestQuestGeneratorSceneHierarchy::AddLevelButton(PetDemand& demand) {
    // Cloned from the generate button, which spares a separate template; show then replaces the
    // text.
    TextButton& button = Instantiate(*GenerateQuestButton, ButtonsHolder);
    // The click handler keeps a copy of this lambda after the method has returned. It refers to
    // the button and the demand themselves, so both must live for as long as the button can be
    // clicked.
    const auto show = [&button, &demand] {
        button.Text->SetText(fmt::format("LevelUp {0}({1})", demand.ID(), demand.Level()));
    };
    show();
    button.Button->OnClick.Add(this, [&demand, show] {
        // With a maximum of 3, a click at level 2 raises the demand to 3, and further clicks only
        // write the same text again.
        if (demand.Level() < demand.MaxLevel()) demand.SetLevel(demand.Level() + 1);
        show();
    });
}

QuestGeneratorArgs TestQuestGeneratorSceneHierarchy::CreateArgs() const {
    return {.ActiveQuests = AllQuests, .PlayerLevel = PlayerLevel, .Pet = _pet};
}

QuestGeneratorState TestQuestGeneratorSceneHierarchy::CreateState() const {
    // This demand is separate from those of the pet: its level comes from DemandLevel, and the
    // level buttons do not change it.
    const auto save = New<PetDemandSave>();
    save->ID = DemandSettings->ID;
    QuestGeneratorState state{.MainDemand = New<PetDemand>(*DemandSettings, *save),
                              .ItemDifficult = ItemDifficult,
                              .SelectedMergeChain = SelectedMergeChain};
    state.MainDemand->SetLevel(DemandLevel);
    // Only merge item requirements enter the state; those of other kinds are skipped.
    for (const auto& element : Quest->requirements) {
        // Copies, since a step may add to their amounts.
        if (const auto* item = Cast<MergeItemQuestElement>(element)) {
            state.QuestRequires.push_back(New<MergeItemQuestElement>(*item->entityModel, item->amount));
        }
    }
    return state;
}

void TestQuestGeneratorSceneHierarchy::RunStep(const std::function<void(QuestGeneration&)>& step) const {
    const QuestGeneratorArgs args = CreateArgs();
    // The state is built anew for each run, so repeated clicks start from the same fields and not
    // from the previous outcome. Debug logs are switched on because nothing here reads the state
    // after the step.
    QuestGeneration generation{
        .args = args, .settings = *QuestGeneratorSettings, .state = CreateState(), .printDebugLogs = true};
    step(generation);
}

DESCRIBE(TestQuestGeneratorSceneHierarchy) {
    using T = TestQuestGeneratorSceneHierarchy;
    type.Field("GenerateQuestButton", &T::GenerateQuestButton)
        .Field("SelectMainDemandButton", &T::SelectMainDemandButton)
        .Field("SelectMainMergeChainButton", &T::SelectMainMergeChainButton)
        .Field("SelectMergeItemButton", &T::SelectMergeItemButton)
        .Field("SelectAdditionalMergeChainButton", &T::SelectAdditionalMergeChainButton)
        .Field("ButtonsHolder", &T::ButtonsHolder)
        .Field("AllQuests", &T::AllQuests)
        .Field("QuestGeneratorSettings", &T::QuestGeneratorSettings)
        .Field("PetSettings", &T::PetSettings)
        .Field("PetLevel", &T::PetLevel)
        .Field("PlayerLevel", &T::PlayerLevel)
        .Field("ItemDifficult", &T::ItemDifficult)
        .Field("SelectedMergeChain", &T::SelectedMergeChain)
        .Field("Quest", &T::Quest)
        .Field("DemandSettings", &T::DemandSettings)
        .Field("DemandLevel", &T::DemandLevel);
}

}  // namespace Fernhollow
