#include "Engine/Services/Store/LocalStore.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/IReachability.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/PurchasePrompt.h"
#include "Engine/Services/Store/StoreListing.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow::Engine {
namespace {

constexpr const char* LedgerFile = "store.json";
constexpr const char* ListingKey = "StoreListing";
constexpr const char* PromptKey = "services/PurchasePrompt";
constexpr float ConnectionSeconds = 0.25f;

Task<bool> AskWithPrompt(const Product& product) {
    const auto& original = AssetLibrary::Current().Load<PurchasePrompt>(PromptKey);
    return Instantiate(original, &Scenes::Current().Survivors()).Ask(product);
}

std::string ReceiptFor(const std::string& transactionId) {
    return fmt::format(R"({{"Store":"fake","TransactionID":{},"Payload":"ThisIsFakeReceiptData"}})",
                       Json::ToText(transactionId));
}

}  // namespace

LocalStore::LocalStore() : Confirmation(AskWithPrompt), _ledger(ServiceFiles::Load<Ledger>(LedgerFile)) {}

void LocalStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) {
    _listener = listener;
    Connect(std::move(catalogue));
}

void LocalStore::FetchAdditionalProducts(std::vector<ProductDefinition> catalogue, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason)> onFailure) {
    Post(*this, [=, this] {
        const bool stocked = Stock(catalogue);
        if (stocked && onSuccess) onSuccess();
        if (!stocked && onFailure) onFailure(InitializationFailureReason::NoProductsAvailable);
    });
}

const Product* LocalStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find_if(_products, [&](const Product& p) { return p.definition.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    std::erase_if(_ledger.unfinished, [&](const Transaction& transaction) { return transaction.id == transactionId; });
    ServiceFiles::Save(LedgerFile, _ledger);
}

Task<> LocalStore::Connect(std::vector<ProductDefinition> catalogue) {
    co_await RealSeconds(ConnectionSeconds);
    if (!_listener) co_return;
    if (!Stock(catalogue)) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                      "The store lists none of the products");
        co_return;
    }
    Guarded([&] { _listener->OnInitialized(); });
    for (const Transaction& transaction : Snapshot(_ledger.unfinished)) Deliver(transaction);
}

bool LocalStore::Stock(const std::vector<ProductDefinition>& catalogue) {
    if (AssetLibrary::Current().Locate(ListingKey).empty()) return false;
    const auto& listing = AssetLibrary::Current().Load<StoreListing>(ListingKey);
    bool sellsAny = false;
    for (ProductDefinition definition : catalogue) {
        if (definition.storeSpecificId.empty()) definition.storeSpecificId = definition.id;
        const StoreListing::Entry* entry = listing.products.Find(definition.storeSpecificId);
        if (!entry) continue;
        sellsAny = true;
        if (!FindProduct(definition.id)) _products.push_back({definition, listing.MetadataOf(*entry)});
    }
    return sellsAny;
}

Task<> LocalStore::Sell(std::string productId) {
    using enum PurchaseFailureReason;
    co_await NextFrame();
    if (!FindProduct(productId)) co_return Fail({{.id = productId, .storeSpecificId = productId}}, ProductUnavailable);

    const Product product = *FindProduct(productId);
    if (!Services::Get<IReachability>().IsReachable()) co_return Fail(product, PurchasingUnavailable);
    if (_confirming.IsRunning()) co_return Fail(product, ExistingPurchasePending);

    _confirming = Confirm(product);
    if (!co_await _confirming) co_return Fail(product, UserCancelled);
    Charge(product);
}

/// A question that cannot be put is not agreed to.
Task<bool> LocalStore::Confirm(Product product) {
    try {
        co_return co_await Confirmation(product);
    } catch (...) {
        ReportException(std::current_exception());
        co_return false;
    }
}

/// The purchase is on disk before the game hears of it, so that no kill can lose it.
void LocalStore::Charge(const Product& product) {
    Ledger charged = _ledger;
    const Transaction transaction{fmt::format("test-{}-{}", Clock::UtcNow().Ticks, ++charged.purchases),
                                  product.definition.id};
    charged.unfinished.push_back(transaction);
    if (!ServiceFiles::Save(LedgerFile, charged)) return Fail(product, PurchaseFailureReason::Unknown);
    _ledger = charged;
    Deliver(transaction);
}

void LocalStore::Deliver(Transaction transaction) {
    auto* product = const_cast<Product*>(FindProduct(transaction.productId));
    if (!product || !_listener) return;
    product->transactionId = transaction.id;
    product->receipt = ReceiptFor(transaction.id);
    Guarded([&] {
        if (_listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(transaction.id);
    });
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason) {
    if (_listener) _listener->OnPurchaseFailed(product, reason);
}

DESCRIBE(LocalStore::Transaction) {
    type.Field("id", &LocalStore::Transaction::id).Field("productId", &LocalStore::Transaction::productId);
}

DESCRIBE(LocalStore::Ledger) {
    type.Field("purchases", &LocalStore::Ledger::purchases).Field("unfinished", &LocalStore::Ledger::unfinished);
}

}  // namespace Fernhollow::Engine
