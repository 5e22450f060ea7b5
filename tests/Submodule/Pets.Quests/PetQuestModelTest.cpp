/*
 * Saves a quest, restores it and wraps it in a pet quest model, then checks the model's summary
 * texts and its change event. The rewards and requirements are attached before the reload, so what
 * the model shows has been through the save.
 */
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetQuestData.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {

namespace {

using PetQuestModelTest = MergeTest;

Ref<QuestElement> Points(int amount, const std::string& demand) {
    const auto element = New<PetDemandQuestElement>();
    element->amount = amount;
    element->TargetDemandID = IDBinding(demand);
    return element;
}

TEST_F(PetQuestModelTest, ARestoredWishIsSummedUpAndAnnouncesOnlyItsReadiness) {
    Begin();
    {
        const auto growth = New<PetEvolutionPointsQuestElement>();
        growth->amount = 5;
        const auto data = New<PetQuestData>();
        data->ID = "wish";
        Order({Some(1, "leaf_1"), Some(1, "shell_1")}, {growth, Points(30, "food"), Points(10, "play")}).SetData(*data);
    }
    Reload();

    Quest& quest = *Quests().GetActiveQuests()->at(0);
    const auto model = New<PetQuestModel>("fox", quest);
    // The total of 45 is 5 evolution points plus 30 and 10 demand points. Food is the main demand
    // with 30 against 10.
    EXPECT_EQ((Names{quest.ID, model->ID(), model->MainDemandID(), model->TotalReward(), model->EvolutionPointsReward(),
                     model->RequiresItems()}),
              (Names{"wish", "wish", "food", "45", "5", "leaf_1,shell_1"}));

    int changes = 0;
    // Listening starts before the items are placed, so the single change expected below covers
    // both placements and the explicit quest update.
    model->OnChanged.Add(this, [&] { ++changes; });
    Put("leaf_1", {0, 0});
    Put("shell_1", {1, 0});
    quest.InvokeQuestChanges();
    EXPECT_TRUE(model->CanBeComplete);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Fernhollow
