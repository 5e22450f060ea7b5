/*
 * Unlocks dialogs the way the game does, by giving DialogQuestElement rewards through the
 * exchange, and then looks at the chain's data, the events, the logged errors and the save record.
 * The economy is set up with a single chain, "tale", that holds three dialogs. Boot has to come
 * before the first reward, and a damaged record has to be written before Boot loads it.
 */
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Dialogs/DialogQuestResourcesHandler.h"
#include "Core/Dialogs/DialogsManager.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {

namespace {

class Dialogs : public EconomyTest {
protected:
    void Prepare() override {
        EconomyTest::Prepare();
        AddSettings("DialogsSettings", "Chains: [{ ID: tale, Dialogs: [{}, {}, {}] }]");
    }

    void Install(DiContainer& container) override {
        EconomyTest::Install(container);
        container.Bind<DialogsManager>().AsSelf().AsInterfaces();
        container.Bind<DialogQuestResourcesHandler>().AsInterfaces();
    }

    bool Give(const std::string& chain, int amount) {
        return Exchange().TryGiveResources({New<DialogQuestElement>(chain, amount)}, "Test");
    }
    DialogChainData* Tale() { return Get<DialogsManager>().GetChainDataByID("tale"); }
};

TEST_F(Dialogs, RewardsUnlockDialogsInOrderAndAreRememberedAsRead) {
    Boot();
    // A chain has no data until its first dialog is received, so the lookup gives null here.
    EXPECT_FALSE(Tale());
    std::vector<int> added;
    Get<DialogsManager>().OnNewDialogAdded.Add(this, [&](const std::string&, int index) { added.push_back(index); });
    EXPECT_TRUE(Give("tale", 2));
    EXPECT_EQ(added, (std::vector{0, 1}));
    EXPECT_TRUE(Tale()->HasNewDialog);

    SaveAndRestart();
    // The record keeps the index of the last dialog received, not a count: 1 stands for dialogs 0
    // and 1, hence the two received below.
    EXPECT_EQ(
        ReadSave("DialogsSaveData"),
        R"({"__type":"Fernhollow.Core.Dialogs.DialogsSaveData","Chains":{"tale":{"ID":"tale","RecivedDialogIdx":1}}})");
    EXPECT_EQ(Tale()->RecivedDialogs.size(), 2u);
    EXPECT_FALSE(Tale()->HasNewDialog);
}

TEST_F(Dialogs, AnUnknownOrFinishedChainIsLoggedButDoesNotFailTheReward) {
    Boot();
    EXPECT_TRUE(Give("other", 1));
    EXPECT_TRUE(Give("tale", 4));
    // One error comes from the unknown chain, the other from asking "tale" for a fourth dialog
    // when it has three.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Get<DialogsManager>().AllChains().size(), 1u);
    EXPECT_EQ(Tale()->RecivedDialogs.size(), 3u);
}

TEST_F(Dialogs, ADamagedEntryCountsAsItsNearestSoundOneAndForeignEntriesStay) {
    // null and -7 count as nothing received; the largest int is cut down to the chain's three
    // dialogs.
    const std::pair<std::string, size_t> cases[] = {
        {"null", 0}, {R"({"RecivedDialogIdx":-7})", 0}, {R"({"RecivedDialogIdx":2147483647})", 3}};
    for (const auto& [entry, received] : cases) {
        SCOPED_TRACE(entry);
        Restart();
        WriteSave("DialogsSaveData", R"({"Chains":{"gone":{"ID":"gone","RecivedDialogIdx":4},"tale":)" + entry + "}}");
        Boot();
        EXPECT_EQ(Tale()->RecivedDialogs.size(), received);
        Give("tale", 1);
        // Only the full chain has nothing left to unlock, so its reward logs an error while the
        // other cases receive their first dialog.
        EXPECT_EQ(TakeErrors().size(), received == 3 ? 1u : 0u);
        SaveAndRestart();
        EXPECT_EQ(Tale()->RecivedDialogs.size(), received == 3 ? 3u : 1u);
        EXPECT_NE(ReadSave("DialogsSaveData").find(R"("gone":{"ID":"gone","RecivedDialogIdx":4})"), std::string::npos);
    }
}

}  // namespace

}  // namespace Fernhollow
