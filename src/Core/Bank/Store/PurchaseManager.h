#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/Ref.h"
#include "Engine/Services/Store/IStore.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class SaveManager;

/// The store's transactions whose goods are in the save.
class GrantedPurchasesSave final : public SaveObject {
public:
    std::vector<std::string> TransactionIds;
};

/// The game's side of the store. It sees to it that whatever is paid for is given exactly once: a purchase is finished
/// only when its goods are on disk, and one that the store delivers again after that is recognised.
class PurchaseManager final : public IStoreListener {
public:
    /// Gives the goods. False when it cannot, which leaves the purchase with the store.
    using Grant = std::function<bool()>;

    explicit PurchaseManager(SaveManager& saveManager);

    /// Connects to the store; later calls only add products. The saves must have been loaded.
    void Initialize(std::vector<ProductDefinition> catalogue);
    bool IsInitialized() const { return _inited; }

    /// As the store words it. Nothing, with an error logged, for a product that it has not told us of.
    std::optional<std::string> GetPrice(const std::string& productId) const;
    /// For a button, which may be shown before the store has answered: empty while there is no price. The windows are
    /// built while the game loads, before the store starts, so reading through `GetPrice` then would log three errors
    /// at every start for a state that is expected, and a real fault would drown among them.
    std::string PriceOrEmpty(const std::string& productId) const;
    void BuyProduct(const std::string& productId, Grant callback);

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    /// Gives the goods of a purchase that nobody waits for, because the game was closed in the middle of it.
    std::function<bool(const std::string& productId)> GrantUnclaimed;

    /// Once for each purchase, after its goods have been given.
    Event<const Product&> OnPurchaseSuccess;
    Event<> OnInitializedSuccess;
    /// A purchase has failed before the store could put anything on screen.
    Event<> OnPurchasingUnavailable;

private:
    bool TryGrant(const Product& product);
    void RecordGranted();
    void HandleSaved();

    SaveManager& _saveManager;
    Weak<IStore> _storeController;
    /// By product, the oldest first.
    OrderedMap<std::string, std::deque<Grant>> _purchaseSuccessHandlers;
    /// The transactions whose goods are not on disk yet, each with whether the store was told that it is pending.
    OrderedMap<std::string, bool> _unsaved;
    bool _inited = false;
};

}  // namespace Fernhollow
