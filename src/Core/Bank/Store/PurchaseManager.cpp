/*
 * Takes a purchase from the request to the store, through the giving of its goods, to the save
 * that makes them permanent. `BuyProduct` queues a grant, and `ProcessPurchase` runs it and asks
 * for a save. The save manager's two events then drive the rest: `RecordGranted` writes the
 * transaction beside the goods, and `HandleSaved` confirms what the store still holds as pending.
 * `_unsaved` links these steps.
 */
#include "Core/Bank/Store/PurchaseManager.h"

#include <utility>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Services/Services.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PurchaseManager::PurchaseManager(SaveManager& saveManager) : _saveManager(saveManager) {
    _saveManager.OnCommitting.Add(this, &PurchaseManager::RecordGranted);
    _saveManager.OnSaved.Add(this, &PurchaseManager::HandleSaved);
}

void PurchaseManager::Initialize(std::vector<ProductDefinition> catalogue) {
    _storeController = Services::Get<IStore>();
    if (!_inited) return _storeController->Initialize(*this, std::move(catalogue));
    // Once the store is running, only the new products are fetched. A failure is logged and leaves
    // `_inited` as it is.
    _storeController->FetchAdditionalProducts(std::move(catalogue), nullptr, [](InitializationFailureReason reason) {
        Log::Error("FetchAdditionalProducts failed {0}", reason);
    });
}

std::optional<std::string> PurchaseManager::GetPrice(const std::string& productId) const {
    if (const Product* product = _inited ? _storeController->FindProduct(productId) : nullptr) {
        return product->metadata.localizedPriceString;
    }
    Log::Error("No price for " + productId);
    return std::nullopt;
}

std::string PurchaseManager::PriceOrEmpty(const std::string& productId) const {
    // Before the store has started it knows no product yet: asking then would log an error at every start for what
    // is only to be expected.
    const std::string price = _inited ? GetPrice(productId).value_or("") : "";
    // A price of "?" counts as no price.
    return price == "?" ? "" : price;
}

void PurchaseManager::BuyProduct(const std::string& productId, Grant callback) {
    if (!_inited) return Log::Error("Cannot buy {0}: the store is not initialised", productId);
    // Queued before the store is asked, so the grant is in place even if the answer comes within
    // that call.
    _purchaseSuccessHandlers[productId].push_back(std::move(callback));
    _storeController->InitiatePurchase(productId);
}

void PurchaseManager::OnInitialized() {
    // Set before the event, so that listeners can already ask for prices.
    _inited = true;
    for (const Product& product : _storeController->Products()) {
        Log::Info("product: " + Json::ToText(product.definition) + " " + Json::ToText(product.metadata));
    }
    OnInitializedSuccess();
}

void PurchaseManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    if (message.empty()) return Log::Error("PurchaseManager.OnInitializeFailed: {0}", reason);
    Log::Error("{0} {1}", reason, message);
}

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const Product& product) {
    using enum PurchaseProcessingResult;
    const std::string transaction = product.transactionId;
    // The goods were given in this session but are not on disk yet: giving them again would double
    // them, and completing the purchase could lose them.
    if (_unsaved.Contains(transaction)) return Pending;
    // The goods are recorded in the save, so a repeated delivery only has to be finished.
    if (Contains(_saveManager.Get<GrantedPurchasesSave>().TransactionIds, transaction)) return Complete;
    if (!TryGrant(product)) return Pending;

    // Must come before the save, because `RecordGranted` takes the transactions to write from
    // `_unsaved`. The value is false as the store has not yet been answered.
    _unsaved.Add(transaction, false);
    // Raised before the save, so that what listeners change, such as history and points, can go
    // into it too.
    OnPurchaseSuccess.RaiseGuarded(product);
    _saveManager.Save();
    // `HandleSaved` empties `_unsaved`, so a missing entry means that the save went through during
    // the call.
    if (!_unsaved.Contains(transaction)) return Complete;

    // Saving is locked or has failed. Should the game end now, the goods are gone and the store delivers them again.
    _unsaved[transaction] = true;
    return Pending;
}

void PurchaseManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Log::Info("PurchaseManager.OnPurchaseFailed: {0} {1}", product.definition.storeSpecificId, reason);
    auto& waiting = _purchaseSuccessHandlers[product.definition.id];
    // Drops the oldest grant for the product, or else the next purchase of it would run this one.
    // The queue is empty when the failed purchase was not asked for through `BuyProduct`.
    if (!waiting.empty()) waiting.pop_front();
    if (reason == PurchaseFailureReason::PurchasingUnavailable) OnPurchasingUnavailable();
}

bool PurchaseManager::TryGrant(const Product& product) {
    const std::string& id = product.definition.id;
    auto& waiting = _purchaseSuccessHandlers[id];
    const bool isClaimed = !waiting.empty();
    try {
        // A waiting grant goes first; `GrantUnclaimed` is used only when there is none, and if it
        // is not set the purchase counts as not granted.
        const bool isGranted = isClaimed ? waiting.front()() : GrantUnclaimed && GrantUnclaimed(id);
        // Thrown so that a refusal and an exception from the grant itself end in the same log and
        // result.
        if (!isGranted) throw std::runtime_error("The goods of " + id + " cannot be given");
    } catch (const std::exception& error) {
        Log::Error("ProcessPurchase error {0}", error.what());
        return false;
    }
    // Removed only after success, so a failed grant stays first in line for when the store
    // delivers the purchase again.
    if (isClaimed) waiting.pop_front();
    return true;
}

/// In the same pass as the goods: a kill between two separate writes would have them given again.
void PurchaseManager::RecordGranted() {
    if (_unsaved.empty()) return;
    auto& granted = _saveManager.Get<GrantedPurchasesSave>();
    for (const auto& [transaction, isPending] : _unsaved) {
        // A transaction stays in `_unsaved` until a save succeeds, so it may pass here several
        // times but is recorded once.
        if (!Contains(granted.TransactionIds, transaction)) granted.TransactionIds.push_back(transaction);
    }
    _saveManager.Set(granted);
}

void PurchaseManager::HandleSaved() {
    // The map is emptied before the store is called, so anything that call sets off no longer
    // finds these entries.
    for (const auto& [transaction, isPending] : std::exchange(_unsaved, {})) {
        // An entry that is still false belongs to a `ProcessPurchase` in progress, which finishes
        // it by returning `Complete`.
        if (isPending && _storeController) _storeController->ConfirmPendingPurchase(transaction);
    }
}

DESCRIBE(GrantedPurchasesSave, "Fernhollow.Core.Bank.GrantedPurchasesSave") {
    type.Field("TransactionIds", &GrantedPurchasesSave::TransactionIds);
}

DESCRIBE(PurchaseManager) {}

}  // namespace Fernhollow
