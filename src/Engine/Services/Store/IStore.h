#pragma once

#include <functional>
#include <vector>

#include "Engine/Services/Store/Product.h"

namespace Fernhollow::Engine {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

/// The game's side of the store. It is never called from inside a call to the store.
class IStoreListener : public virtual Object {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;

    /// The player has paid. A purchase that is left pending is delivered again each time the store initialises.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// Sells products for real money.
class IStore : public virtual Object {
public:
    /// The listener is not kept alive. Products that the store does not sell are left out.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> catalogue, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason)> onFailure) = 0;

    /// Empty until the store has initialised.
    virtual const std::vector<Product>& Products() const = 0;
    /// Null for a product that the store does not know.
    virtual const Product* FindProduct(const std::string& id) const = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Finishes a purchase that was left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace Fernhollow::Engine
