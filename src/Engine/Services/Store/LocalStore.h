#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Services/Store/IStore.h"

namespace Fernhollow::Engine {

/// A store that charges nothing. It sells what the `StoreListing` lists, asks before each purchase, and keeps a paid
/// purchase on disk until the game has finished it.
class LocalStore final : public IStore {
public:
    struct Transaction {
        std::string id;
        std::string productId;
    };
    struct Ledger {
        int purchases = 0;
        std::vector<Transaction> unfinished;
    };

    LocalStore();

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) override;
    void FetchAdditionalProducts(std::vector<ProductDefinition> catalogue, std::function<void()> onSuccess,
                                 std::function<void(InitializationFailureReason)> onFailure) override;
    const std::vector<Product>& Products() const override { return _products; }
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override { Sell(productId); }
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    /// Asks the player to agree to a purchase: with the `PurchasePrompt`, unless a test answers in its place.
    std::function<Task<bool>(const Product&)> Confirmation;

private:
    Task<> Connect(std::vector<ProductDefinition> catalogue);
    /// False when the store sells none of them.
    bool Stock(const std::vector<ProductDefinition>& catalogue);
    Task<> Sell(std::string productId);
    Task<bool> Confirm(Product product);
    void Charge(const Product& product);
    void Deliver(Transaction transaction);
    void Fail(const Product& product, PurchaseFailureReason reason);

    Weak<IStoreListener> _listener;
    std::vector<Product> _products;
    Ledger _ledger;
    Task<bool> _confirming;
};

}  // namespace Fernhollow::Engine
