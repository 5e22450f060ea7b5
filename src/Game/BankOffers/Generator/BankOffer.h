/*
 * Holds the state of an offer and tells others about it through events. An offer built from an
 * item starts with its count equal to its maximum; the setters then raise OnUpdateOffer on a
 * change, while InvokePurchase raises OnPurchase and leaves payment, delivery and the count to the
 * listeners. BankOfferManagerData keeps a list of offers with an optional timer for saving.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/TimerSave.h"

namespace Fernhollow {

class EntityModel;

// Written-out numbers keep the existing values fixed when a category is added between others.
enum class BankOfferCategoryType : int32_t {
    None = 0,
    DemandObject = 1,
    Booster = 2,
    SoftCurrency = 3,
    HardCurrency = 4,
    Container = 5,
    GeneratorObject = 6
};

enum class BuyingType : int32_t { None = 0, Free = 1, Soft = 2, Hard = 3, Real = 4, AdRewards = 5 };

/// A generated offer: some of an item, and how it is paid for.
class BankOffer final : public virtual Object {
public:
    BankOffer() = default;
    BankOffer(EntityModel* itemModel, BankOfferCategoryType category, Fernhollow::BuyingType buyingType, int count,
              int price);

    int Count() const { return _count; }
    int MaxCount() const { return _maxCount; }
    int PriceValue() const { return _priceValue; }
    /// These raise `OnUpdateOffer` when the value changes.
    void SetCount(int count) { Change(_count, count); }
    void SetMaxCount(int maxCount) { Change(_maxCount, maxCount); }
    void SetPriceValue(int price) { Change(_priceValue, price); }

    void InvokePurchase() { OnPurchase(*this); }

    /// The item's asset name, which is what a save holds of it.
    std::string EntityName;
    BankOfferCategoryType CategoryType = BankOfferCategoryType::None;
    // The type is qualified because the member has the same name and hides it inside the class.
    Fernhollow::BuyingType BuyingType = Fernhollow::BuyingType::None;
    Ref<EntityModel> ItemModel;

    Event<BankOffer&> OnPurchase;
    Event<BankOffer&> OnUpdateOffer;

private:
    friend Description<BankOffer>;

    void Change(int& field, int value);

    int _count = 0;
    int _maxCount = 0;
    int _priceValue = 0;
};

class BankOfferManagerData final : public SaveObject {
public:
    std::vector<Ref<BankOffer>> Offers;
    std::optional<Fernhollow::TimerSave> TimerSave;
};

}  // namespace Fernhollow
