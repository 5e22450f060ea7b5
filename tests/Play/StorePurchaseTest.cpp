/*
 * Buys the small crystal pack and checks that it is given exactly once, whatever gets in the way:
 * a cancel, a kill, a save lock, a reward that does not fit or a listener that throws. Pay() makes
 * a purchase in the running game, and ExpectPacks() compares the balance, the history and the
 * points with a number of deliveries. A restart goes by what is on disk and what the store still
 * holds, so the same check after KillAndRestart() shows both a lost pack and a repeated one.
 */
#include "Core/Bank/BankManager.h"
#include "Core/Bank/Store/PurchaseHistoryManager.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Bank/Store/PurchasePointsManager.h"
#include "Core/Bank/Store/Receipt.h"
#include "Engine/Services/Services.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "tests/Play/Support/ShopPlayTest.h"
#include "tools/drive/Sight.h"

namespace Fernhollow {

namespace {

namespace fs = std::filesystem;

/// The smallest pack gives 80 crystals and 2 points.
class StorePurchaseTest : public ShopPlayTest {
protected:
    // Looked up at each call rather than kept, so that it also serves after a restart.
    static BankItem& Pack() { return *Group("GroupHard").items.front(); }

    // Goes to the pack directly, without opening the market. The half second lets the store's
    // prompt appear before Confirm is tapped.
    void Pay() {
        Pack().InvokeBuy(nullptr);
        Run("wait 0.5\ntap name:Confirm");
    }

    // The player starts with 40 crystals, so two packs mean 40 + 80 * 2 = 200 crystals, two
    // entries in the history and 4 points. Checking all three catches a pack that is only partly
    // given.
    void ExpectPacks(int count) {
        EXPECT_EQ(Balance(Crystals), 40 + 80 * count);
        EXPECT_EQ(Get<PurchaseHistoryManager>().GetProductIds(), Names(count, "crystals_small"));
        EXPECT_EQ(Get<PurchasePointsManager>().PurchasePoints(), 2 * count);
    }
};

TEST_F(StorePurchaseTest, ACancelledPackIsNotGivenAndABoughtOneSurvivesAKill) {
    Run("tap name:Top/Crystals\nwait 1\ntap text:$1.99\nwait 0.5\ntap name:Cancel\nwait 0.5");
    ExpectPacks(0);
    // The market is still open after the cancel, so its price can be tapped again at once.
    Run("tap text:$1.99\nwait 0.5\ntap name:Confirm");
    ExpectPacks(1);
    KillAndRestart();
    ExpectPacks(1);
}

TEST_F(StorePurchaseTest, TheStoresSheetRisesFromTheFootOfTheScreenAndGoesWithTheAnswer) {
    const auto sheets = [] { return Drive::Sight::Named("PurchasePrompt/Sheet"); };
    // After a tenth of a second the sheet is still on its way up; the further 0.4 seconds let it
    // come to rest.
    Run("tap name:Top/Crystals\nwait 1\ntap text:$1.99\nwait 0.1");
    ASSERT_EQ(sheets().size(), 1u);
    const float rising = Drive::Sight::ScreenRectOf(*sheets().front()).max.y;
    Run("wait 0.4");
    const Rect sheet = Drive::Sight::ScreenRectOf(*sheets().front());
    EXPECT_LT(rising, sheet.max.y);
    // At rest the sheet's lower edge lies below the foot of the screen, so no gap shows beneath
    // it.
    EXPECT_LT(sheet.min.y, 0);
    EXPECT_LT(sheet.max.y, Drive::Sight::ScreenRectOf(*Drive::Sight::Named("ShopWindow/Panel").front()).max.y);

    Run("tap name:Cancel\nwait 0.5");
    EXPECT_THAT(sheets(), testing::IsEmpty());
    ExpectPacks(0);
}

TEST_F(StorePurchaseTest, APackArrivesOnceWhereverInItsDeliveryTheGameIsKilled) {
    using Hook = std::function<void(const std::function<void()>&)>;
    // Each hook hangs the copying of the save on another event of the delivery.
    const Hook moments[] = {
        [](auto kill) { Get<BankManager>().OnBuyItem.Add(&Get<BankManager>(), kill); },
        [](auto kill) { Get<PurchaseManager>().OnPurchaseSuccess.Add(&Get<BankManager>(), kill); },
        // Saved, but the store has not heard so.
        [](auto kill) { Get<SaveManager>().OnSaved.Add(&Get<BankManager>(), kill); },
    };
    int packs = 0;
    for (const Hook& moment : moments) {
        const fs::path data = Player().DataFolder();
        const TemporaryFolder atKill;
        bool isKilled = false;
        moment([&] {
            // An event may fire before the crystals arrive, or more than once. With one pack
            // owned, a balance of 120 means that the second is not in yet, so isKilled stays
            // false; the first call after the change sets it and copies, and later ones return.
            if (Balance(Crystals) == 40 + 80 * packs || std::exchange(isKilled, true)) return;
            fs::copy(data, atKill.Path(), fs::copy_options::recursive);
        });
        Pay();
        ASSERT_TRUE(isKilled);
        Player().Kill();
        // The game ran on after the copy was made, so whatever it wrote since is thrown away and
        // the next start finds the disk as it was at that moment.
        for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry);
        fs::copy(atKill.Path(), data, fs::copy_options::recursive);

        Start();
        Run("wait 1");
        // The first start must bring the pack whether or not it had been saved; the second must
        // add nothing.
        ExpectPacks(++packs);
        KillAndRestart();
        ExpectPacks(packs);
    }
}

TEST_F(StorePurchaseTest, UnderASaveLockThePurchaseStaysWithTheStoreUntilItIsSaved) {
    // Under the lock the pack is given in memory but not written. The kill loses it, and the store
    // delivers it again: one pack, not none and not two.
    Get<SaveManager>().LockBy(&Pack());
    Pay();
    ExpectPacks(1);
    KillAndRestart();
    ExpectPacks(1);

    // The lock did not outlive the restart, so it is taken anew. This time it is freed and the
    // game saved before the kill, so the second pack must not be delivered again.
    Get<SaveManager>().LockBy(&Pack());
    Pay();
    Get<SaveManager>().FreeBy(&Pack());
    Get<SaveManager>().Save();
    KillAndRestart();
    ExpectPacks(2);
}

TEST_F(StorePurchaseTest, GoodsThatDoNotFitAreGivenLaterAndCountedOnce) {
    auto& rewards = Pack().GetExchange().rewards;
    // Put after the pack's own crystals, this reward overflows the balance. The 80 that do fit
    // must not stay either, or the later delivery would give them twice. Only the running game's
    // pack is changed, so after the restart it fits.
    rewards.emplace_back(New<ResourceQuestElement>(Crystals, std::numeric_limits<int>::max()));
    Pay();
    ExpectError("ProcessPurchase error");
    ExpectPacks(0);
    EXPECT_EQ(Pack().step, 0);
    KillAndRestart();
    ExpectPacks(1);
}

TEST_F(StorePurchaseTest, AFailingListenerDoesNotRepeatThePurchase) {
    // The pack is already granted when listeners hear of it; an exception taken for a failed
    // delivery would bring it again at the next start.
    Get<PurchaseManager>().OnPurchaseSuccess.Add(&Pack(), [] { throw std::runtime_error("broken listener"); });
    Pay();
    ExpectError("broken listener");
    KillAndRestart();
    ExpectPacks(1);
}

TEST_F(StorePurchaseTest, ACancelledAttemptLeavesNoCallbackBehind) {
    // Asks for the same product that Pay() buys, so a callback left over from the cancelled
    // attempt would be called by the later confirmation and fail the test.
    Get<PurchaseManager>().BuyProduct("crystals_small", [] {
        ADD_FAILURE() << "The cancelled attempt was granted";
        return true;
    });
    Run("wait 0.5\ntap name:Cancel\nwait 0.5");
    Pay();
    ExpectPacks(1);
}

TEST_F(StorePurchaseTest, AProductThatTheBankDoesNotSellStaysPending) {
    const Product unknown{.definition = {.id = "gone"}, .transactionId = "1"};
    // Pending leaves the purchase unfinished with the store, so that it is not lost although
    // nothing could be given for it.
    EXPECT_EQ(Get<PurchaseManager>().ProcessPurchase(unknown), PurchaseProcessingResult::Pending);
    ExpectError("ProcessPurchase error");
    ExpectPacks(0);
}

TEST_F(StorePurchaseTest, NothingStartsBeforeTheStoreAnswersOrWhileOffline) {
    // A second manager that has not been initialised stands in for the time before the store
    // answers; the game's own one is already past it.
    New<PurchaseManager>(Get<SaveManager>())->BuyProduct("crystals_small", nullptr);
    ExpectError("not initialised");
    Run("offline\ntap name:Top/Coins\nwait 1\ntap text:$1.99\nwait 1");
    EXPECT_EQ(TopWindow(), "Info");
}

TEST_F(StorePurchaseTest, OfflineTheMarketSaysWhyAPackIsNotSold) {
    Run("offline\ntap name:Top/Crystals\nwait 1\ntap text:$1.99\nwait 1");
    EXPECT_EQ(TopWindow(), "Info");
    EXPECT_NO_THROW(Player().LocateEvenIfCovered("text:No internet"));
    ExpectPacks(0);
}

TEST_F(StorePurchaseTest, ReadsReceipts) {
    Pay();
    const Product& product = *Services::Get<IStore>().FindProduct("crystals_small");
    const Receipt receipt = Receipt::Parse(product.receipt);
    EXPECT_EQ(receipt.TransactionID, product.transactionId);
    EXPECT_EQ(PayloadAndroid::Parse(receipt.Payload).json, "");
    // Text that breaks off after a comma is logged as an error and does not throw.
    EXPECT_EQ(Receipt::Parse(R"({"Store":"a",)").Store, "");
    ExpectError("Receipt parse error");
}

}  // namespace

}  // namespace Fernhollow
