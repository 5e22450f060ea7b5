/*
 * Takes the local store through initialization, purchases and restarts, with the fixture itself as
 * the store's listener. Opening comes first: it adds the listing, installs the confirmation hook
 * and runs until the store has reported. A purchase then waits on the task that hook returned,
 * until the fixture answers it. Whatever the store reports is kept as text in one list and the
 * transaction ids in another, and the tests compare both with the expected order.
 */
#include "Engine/Reflection/Describe.h"
#include "Engine/Services/Local/LocalReachability.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/LocalStore.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalStoreTest : public EngineTest, public IStoreListener {
protected:
    LocalStore& Store() { return *Services::Get<IStore>().As<LocalStore>(); }

    // The default catalogue asks for a product that the listing lacks, so a purchase of it can be
    // refused. The product list is still empty straight after Initialize, because the store
    // reports later, during RunFor.
    void Open(std::vector<ProductDefinition> catalogue = {{"gems"}, {"unlisted"}}) {
        AddContent("settings/StoreListing", "products: {gems: {title: Gems, price: 4.5}}");
        Store().Confirmation = [this](const Product&) { return _answer.emplace().GetTask(); };
        Store().Initialize(*this, std::move(catalogue));
        EXPECT_THAT(Store().Products(), IsEmpty());
        RunFor(1);
    }

    // An empty answer leaves any question open. Pass a value only when a confirmation has been
    // asked for, since _answer is dereferenced unchecked; the two frames before it give the store
    // time to ask.
    void Buy(const std::string& id, std::optional<bool> answer) {
        Store().InitiatePurchase(id);
        Frames(2);
        if (answer) _answer->SetResult(*answer);
        Frames();
    }

    void Reopen() {
        _answer.reset();
        Restart();
        // Only _heard is cleared. _transactions lives on, so that ids can be compared across
        // restarts.
        _heard.clear();
        Open();
    }

    void OnInitialized() override { _heard.emplace_back("ready"); }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        _heard.push_back(Value(reason).ToString());
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override {
        _heard.push_back(Value(reason).ToString());
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        _heard.push_back(product.definition.id);
        _transactions.push_back(product.transactionId);
        return _result;
    }

    PurchaseProcessingResult _result = PurchaseProcessingResult::Complete;
    std::optional<TaskSource<bool>> _answer;
    std::vector<std::string> _heard;
    std::vector<std::string> _transactions;
};

TEST_F(LocalStoreTest, SellsOnlyWhatIsListed) {
    Open({{"unlisted"}});
    Open();
    EXPECT_THAT(_heard, ElementsAre("NoProductsAvailable", "ready"));
    EXPECT_EQ(Store().FindProduct("gems")->metadata.localizedPriceString, "$4.50");
    EXPECT_EQ(Store().FindProduct("unlisted"), nullptr);
}

TEST_F(LocalStoreTest, APurchaseThatFailsSaysWhyAndLeavesNothingBehind) {
    Open();
    Buy("unlisted", {});
    // This question stays open, so the next Buy is refused as ExistingPurchasePending. Its answer
    // of false then settles this first purchase, which gives UserCancelled.
    Buy("gems", {});
    Buy("gems", false);
    Services::Get<IReachability>().As<LocalReachability>()->Online = false;
    Buy("gems", {});
    EXPECT_THAT(_heard, ElementsAre("ready", "ProductUnavailable", "ExistingPurchasePending", "UserCancelled",
                                    "PurchasingUnavailable"));
    Reopen();
    EXPECT_THAT(_heard, ElementsAre("ready"));
}

TEST_F(LocalStoreTest, APendingPurchaseIsDeliveredAfterEachRestartUntilItIsFinished) {
    Open();
    Buy("gems", true);
    _result = PurchaseProcessingResult::Pending;
    Buy("gems", true);
    Reopen();
    EXPECT_THAT(_heard, ElementsAre("ready", "gems"));
    _result = PurchaseProcessingResult::Complete;
    Reopen();
    Reopen();

    // The first purchase completes under its own id. The second is handed over when bought, after
    // the first restart while still pending, and after the second restart, where it completes. The
    // third restart delivers nothing, which leaves four entries.
    const std::string pending = _transactions.at(1);
    EXPECT_THAT(_transactions, ElementsAre(testing::Ne(pending), pending, pending, pending));
}

TEST_F(LocalStoreTest, NothingIsSoldThatCannotBeRecorded) {
    Open();
    // A folder in the place of the store's file makes writing the record fail. The product id is
    // missing from _heard, so ProcessPurchase was not called.
    std::filesystem::create_directories(ServiceFiles::PathOf("store.json"));
    Buy("gems", true);
    EXPECT_THAT(_heard, ElementsAre("ready", "Unknown"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Fernhollow
