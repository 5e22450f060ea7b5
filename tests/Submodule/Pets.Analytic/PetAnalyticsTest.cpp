/*
 * Checks the reports that pets and rooms send, by reading the text the debug analytics provider
 * logs. The fixture stands in for the pet mediator and binds the analytics managers next to the
 * pet and slot managers. The tests then act on the game managers alone and count the log entries
 * with the expected ending. One test instead loads an older save record and writes it back.
 */
#include "Core/Pets/IPetMediator.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/PetsInboxManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Serialization/Json.h"
#include "Submodule/Pets.Analytic/PetAnalyticManager.h"
#include "Submodule/Pets.Analytic/PetInSlotAnalyticManager.h"
#include "Submodule/Pets.Analytic/PrestigeRewardsAnalyticManager.h"
#include "Submodule/Pets.Analytic/SlotAnalyticManager.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {

namespace {

class PetAnalytics : public EconomyTest, public IPetMediator {
protected:
    void Prepare() override {
        EconomyTest::Prepare();
        AddContent("settings/AnalyticSettings", "analytics: [{ __type: DebugAnalyticSettings, enabled: true }]");
        AddSettings("PetsSettings", "PetsSettingsList: [{ ID: fox, EvolutionSettings: [{}, {}] }]");
        // Both rooms merge the same anchored settings and differ in ID only. MaxLevel is 2, and
        // LevelSettings has three entries, for levels 0 to 2.
        AddContent("settings/rooms", R"(
room: &room { __type: SlotSettings, Unlocked: true, MaxLevel: 2, LevelSettings: [{}, {}, {}] }
assets: { den: { <<: *room, ID: den }, loft: { <<: *room, ID: loft } })");
        AddSettings("SlotsSettings", "AllSlotsSettings: [den, loft]");
        // Init comes last, once the settings that enable the debug provider are in place.
        AnalyticManager::Init();
    }

    void Install(DiContainer& container) override {
        EconomyTest::Install(container);
        container.BindInstance(*this).As<IPetMediator>();
        Bind<PetAnalyticManager, PetInSlotAnalyticManager, SlotAnalyticManager>(container);
        Bind<PetsManager, PetsInboxManager, SlotsManager, PetsInSlotsManager>(container);
    }

    long Reported(const std::string& text) const {
        // Compares only the end of an entry, because the provider puts its own prefix before the
        // event name. Counting rather than searching also exposes a report sent twice.
        return std::ranges::count_if(Lines(), [&](const std::string& line) { return line.ends_with(text); });
    }

private:
    // Expands to one binding per service, in the order listed. Eager matters for the analytics
    // managers: no test asks for them, yet they have to be there to report.
    template <class... Services>
    static void Bind(DiContainer& container) {
        (container.Bind<Services>().AsSelf().AsInterfaces().Eager(), ...);
    }

    void PetReadyToEvolute() override {}
    void PetEvolutionLevelChanged() override {}
    void GivePetEvolutionRewards(const std::vector<const EvolutionRewardSettings*>&) override {}
};

TEST_F(PetAnalytics, PetsAndRoomsReportWhetherTheyWereLoadedOrCameLater) {
    Boot();
    Get<PetsInboxManager>().AddPetIDToInbox("fox", ObjectSource::Quest, "");
    // The count is 0 here because the fox is still in the inbox and has no room yet.
    EXPECT_EQ(Reported("PetGive\n\tid: fox\n\tpets_count: 0\n\tsource: Quest\n"), 1);
    Get<SlotsManager>().AddSlot("den");
    Get<PetsInSlotsManager>().AddPetToSlot("den", "fox");
    // A pet that came from no room reports -1 as its previous slot.
    EXPECT_EQ(Reported("PetToSlot\n\tpetID: fox\n\tslotID: den\n\tprevSlotID: -1\n"), 1);

    // After the restart, den and the fox come from the save while loft is added fresh. Upgrades of
    // both kinds must be reported, and once each.
    SaveAndRestart();
    Get<SlotsManager>().AddSlot("loft")->SetLevel(1);
    Get<SlotsManager>().GetSlotByID("den")->SetLevel(2);
    Get<PetsManager>().GetPetByID("fox")->Evolve();
    EXPECT_EQ(Reported("SlotUpgrade\n\tid: loft\n\tlevel: 1\n"), 1);
    EXPECT_EQ(Reported("SlotUpgrade\n\tid: den\n\tlevel: 2\n"), 1);
    EXPECT_EQ(Reported("PetLevelUp\n\tPetID: fox\n\tPetLevel: 1\n"), 1);
}

TEST_F(PetAnalytics, APrestigeRecordStoredUnderItsOldNameStillLoads) {
    // The record is written before Boot so that loading has to resolve the old type name.
    WriteSave(
        "PrestigeRewardsAnalyticSave",
        R"({"__type":"Fernhollow.Core.Analytics.PrestigeRewardsAnalyticSave","lastRewardGeneratedTimeTicks":42})");
    Boot();
    const auto& record = Get<SaveManager>().Get<PrestigeRewardsAnalyticSave>();
    EXPECT_EQ(record.lastRewardGeneratedTimeTicks, 42);
    // Writing uses the new type name, so the old one is understood on reading but not produced
    // again.
    EXPECT_THAT(Json::ToText(record),
                testing::StartsWith(R"({"__type":"Fernhollow.Analytics.PrestigeRewardsAnalyticSave",)"));
}

}  // namespace

}  // namespace Fernhollow
