/*
 * Puts the quest services on top of the merge test board, for the tests of the quest flow and of
 * the generator. A test fills the settings strings, begins, and then works with the active orders
 * through the helpers. The fixture is itself bound as the source of stored items and building
 * upgrades, so a test feeds the services by filling `bag` or by reporting an upgrade step.
 */
#pragma once

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Engine/Object/Lists.h"
#include "Submodule/Brook.Quests/Data/QuestPortraitProvider.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"
#include "Submodule/Brook.Quests/Generator/QuestsGenerator.h"
#include "Submodule/Brook.Quests/Generator/Triggers/OnBuildingLevelChanged.h"
#include "Submodule/Brook.Quests/QuestHelper.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {

/// The small board with the quest board's services. An item costs its level in energy.
class QuestBoardTest : public MergeTest, public IStoredItems, public IBuildingUpgrades {
protected:
    void Prepare() override {
        MergeTest::Prepare();
        AddSettings("BrookQuestSettings", flowSettings);
        AddSettings("QuestGeneratorSettings", generatorSettings);
        AddSettings("QuestPortraitsSettings", "QuestPortraits: [[Brook/QuestPerson.Mr.Pudloe]]");
    }

    void Install(DiContainer& container) override {
        MergeTest::Install(container);
        container.BindInstance(*this).As<IStoredItems>().As<IBuildingUpgrades>();
        container.BindFactory<QuestGeneratorBucketBehaviour::Factory>();
        // Eager services are there from the start and can react to events before a test asks for
        // them.
        for (const Type* service : {&TypeOf<QuestHelper>(), &TypeOf<BrookQuestsManager>(),
                                    &TypeOf<QuestPortraitProvider>(), &TypeOf<QuestsGenerator>()}) {
            container.Bind(*service).AsSelf().AsInterfaces().Eager();
        }
        // Gives each chain its quest settings and each item a cost that is easy to reckon with,
        // such as 3 for an item of level 3.
        for (MergeChainModel* chain : AssetLibrary::Current().LoadAll<MergeChainModel>()) {
            const auto weights = New<QuestMergeChainModelSettings>();
            weights->DifficultCoefficient = 10;
            chain->settings.emplace_back(weights);
            for (const auto& item : chain->items) {
                MergeItemBaseSettings::Of(*item).EnergyCost = MergeItemBaseSettings::Of(*item).itemLevel;
            }
        }
    }

    /// The services unsubscribe from parts of the fixture, so they must go first.
    void TearDown() override { Restart(); }

    QuestList Orders() { return BoardQuests::Active(Quests()); }
    Names OrderIDs() {
        Names ids;
        for (const auto& quest : Orders()) ids.push_back(quest->ID);
        return ids;
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on after it.
    void Complete(Quest& quest) { ASSERT_TRUE(Quests().TryCompleteQuest(quest, "Test", true)); }
    void Complete(const std::string& id) { Complete(*Orders().at(IndexOf(OrderIDs(), id))); }

    // `bag` holds weak pointers, so the test that fills it has to keep the items alive.
    std::vector<EntityInstance*> StoredItems() const override { return {bag.begin(), bag.end()}; }

    /// Set these before `Begin`.
    std::string flowSettings = "QuestChains: []";
    std::string generatorSettings = "QuestBuckets: []";
    std::vector<Weak<EntityInstance>> bag;
};

}  // namespace Fernhollow
