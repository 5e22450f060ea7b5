/*
 * Runs the daily deals from loading to sale. `Load` restores the saved offers, or draws all of
 * them when that fails. A draw weighs the chains by what the player has and needs, then picks one
 * candidate for a slot. `BuyOffer` takes the payment and lowers the count, and a sold-out offer
 * starts a cooldown that ends in `ReplaceOffer`. `_generatedKeys` and `_generatedDemands` are
 * shared by the draws and grow in `AddOrReplaceOffer`. `Load` must run before `Save`, which uses
 * the save data and timer that it sets up.
 */
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"

#include <algorithm>
#include <limits>

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Timing/RestoredTimer.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/DailyDeals/DailyDealsSettings.h"
#include "Game/Shop/ItemExchange.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/Pets.Quests/Generator/ChainBalance.h"
#include "Submodule/Pets.Quests/Generator/QuestGeneratorSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

namespace {

/// A chain that the player has no use for counts as one that there is plenty of.
constexpr float UnobtainableBalance = 16383;
// Added to each weight, so that the best supplied chain ends at 3 rather than zero.
constexpr float LeastWeight = 3;

const MergeChainModel* ChainOf(const EntityModel& item) {
    return MergeItemBaseSettings::Of(item).chain;
}

Weighted<Ref<DailyDealsOffer>> CreateWeightedOffer(float weight, const std::string& slotID, int viewIdx,
                                                   const DailyDealsOfferSettings& entry, EntityModel& item) {
    const auto offer = New<DailyDealsOffer>();
    offer->ViewIdx = viewIdx;
    offer->Key = entry.Key;
    offer->SlotID = slotID;
    offer->Item = item;
    offer->Left = offer->MaxCount = entry.Count;
    offer->Price = entry.Price;
    return {weight, offer};
}

}  // namespace

DailyDealsManager::DailyDealsManager(AssetsManager& assetsManager, BoardsManager& boardsManager,
                                     IStoredItems& inventory, QuestsManager& questsManager, SaveManager& saveManager,
                                     ExchangeManager& exchangeManager, UIManager& uiManager,
                                     FXCollectBonusManager& fxCollectBonusManager)
    : _settings(assetsManager.RequireModuleSettings<DailyDealsSettings>()),
      _questSettings(assetsManager.RequireModuleSettings<Pets::QuestGeneratorSettings>()),
      _boardsManager(boardsManager),
      _inventory(inventory),
      _questsManager(questsManager),
      _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _uiManager(uiManager),
      _fxCollectBonusManager(fxCollectBonusManager) {}

void DailyDealsManager::RecreateAllOffers() {
    // Timers are disposed first, because a cooldown's callback refers to its offer, which is about
    // to leave the list.
    Dispose();
    _generatedKeys.clear();
    // The counts must be empty before the balance is taken, since `GetStartBoardBalance` leaves
    // out chains that `IsFull` finds in them.
    _generatedDemands.clear();
    _offers.clear();

    ChainWeights balance = GetStartBoardBalance();
    // Works on a copy, so that filtering and sorting leave the settings as they are.
    auto slots = _settings.Slots;
    std::erase_if(slots, [](const auto& slot) { return slot->Priority < 0; });
    // Slots of equal priority keep their order from the settings.
    std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->Priority; });
    for (const auto& slot : slots) {
        if (const Ref<DailyDealsOffer> offer = GenerateOffer(*slot, balance, slot->ViewIndex)) {
            AddOrReplaceOffer(*offer);
        } else {
            Log::Error("Cant generate offer for " + slot->ID);
        }
        // The offer just added may have brought its chain to the limit, so full chains leave the
        // weights before the next slot is drawn.
        for (const MergeChainModel* chain : balance.Keys()) {
            if (IsFull(chain)) balance.Remove(chain);
        }
    }
    SortOffers();
    SetTimer(*New<Timer>(static_cast<float>(_settings.ResetAllOffersTime), 0, true, false));
    SetDirty(true);
    OnGenerateOffers();
}

bool DailyDealsManager::BuyOffer(DailyDealsOffer& offer, SceneObject* from) {
    Ref<ResourceQuestElement> price = offer.Price;
    // An offer without a currency still needs a price to build the exchange, so it costs 0 coins.
    if (price->type == GameResourceType::None) price = New<ResourceQuestElement>(GameResourceType::Coins, 0);
    const Ref<Quest> exchange = ItemExchange(*offer.Item, *price);
    // The count is tested first, so a sold-out offer neither takes payment nor opens the window
    // about missing currency.
    if (offer.Left <= 0 || !TryPay(*exchange)) return false;
    --offer.Left;
    _fxCollectBonusManager.CreateFX(exchange, from);
    if (offer.Left == 0) HandleOfferSoldOut(offer);
    SetDirty(true);
    OnPurchaseOffer(offer);
    return true;
}

bool DailyDealsManager::TryPay(Quest& exchange) {
    if (_exchangeManager.TryApplyExchange(exchange, "BankOffer")) return true;
    _uiManager.Show(BankWindowType::NoCurrency, &exchange);
    return false;
}

// Balances of 2 and 10 become weights of 11 and 3, as the highest is 10. If an unobtainable chain
// joins them, the highest is 16383, and the weights are 16384, 16376 and 3.
ChainWeights DailyDealsManager::GetStartBoardBalance() const {
    const std::vector<EntityModel*> required = RequiredItems(_questsManager.GetActiveQuests());
    const auto spawnable = SpawnableChains();
    ChainWeights weights;
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& chain : _questSettings.AllMergeChainModels) {
        if (IsFull(chain)) continue;
        // Each chain filters its own copy, because the next chain needs the full list again.
        auto questItems = required;
        std::erase_if(questItems,
                      [&](const EntityModel* item) { return !QuestGeneratorFormulas::BelongsTo(*chain, *item); });
        float balance =
            QuestGeneratorFormulas::CalcChainBalance(_boardsManager.currentBoard, &_inventory, questItems, *chain);
        // Only a zero balance is replaced; a chain that no generator gives but that has some other
        // balance keeps it.
        if (balance == 0 && !spawnable.Contains(chain)) balance = UnobtainableBalance;
        weights[chain] = balance;
        highest = std::max(highest, balance);
    }
    for (auto& [chain, weight] : weights) weight = highest - weight + LeastWeight;
    return weights;
}

Ref<DailyDealsOffer> DailyDealsManager::GenerateOffer(const DailyDealsSlotSettings& slot,
                                                      const ChainWeights& startBalance, int viewIdx) const {
    std::vector<Weighted<Ref<DailyDealsOffer>>> candidates;
    for (const auto& [weight, entry] : slot.Offers) {
        // Empty keys are never put in the set, so entries without a key are not held back here.
        if (_generatedKeys.Contains(entry.Key)) continue;
        for (EntityModel* item : DealItems(slot, entry, startBalance, _generatedDemands)) {
            // Each item carries the full weight of its entry: an entry of weight 2 that yields
            // three items adds 6 to the total.
            candidates.push_back(CreateWeightedOffer(weight, slot.ID, viewIdx, entry, *item));
        }
    }
    const auto* drawn = WeightedUtils::SelectRandomWeighted(candidates);
    return drawn ? drawn->Value.Get() : nullptr;
}

void DailyDealsManager::Load() {
    _saveData = _saveManager.Get<DailyDealsSaveData>();
    // A restore that fails halfway may leave some offers behind, which the redraw clears.
    if (!TryRestoreOffers()) RecreateAllOffers();
}

void DailyDealsManager::Save() {
    _saveData->TimerSave = _timer->Save();
    // Cleared first, so that places no longer on sale do not linger in the save.
    _saveData->Offers.clear();
    for (const auto& offer : _offers) _saveData->Offers[offer->ViewIdx] = DailyDealsOfferSave::Save(*offer);
    _saveManager.Set(*_saveData);
}

// Stops the timers but keeps the offers, which is why `RecreateAllOffers` clears the lists itself.
void DailyDealsManager::Dispose() {
    if (_timer) _timer->Dispose();
    for (const auto& offer : _offers) {
        if (offer->Cooldown) offer->Cooldown->Dispose();
    }
}

void DailyDealsManager::HandleOfferSoldOut(DailyDealsOffer& offer) {
    offer.Cooldown = New<Timer>(_settings.SlotUpdateTime, 0, true, false);
    // The offer can be captured by reference because a replacement refills the same object.
    offer.Cooldown->OnComplete.Add(this, [this, &offer] {
        offer.Cooldown->Dispose();
        offer.Cooldown = nullptr;
        ReplaceOffer(offer);
    });
}

void DailyDealsManager::ReplaceOffer(DailyDealsOffer& oldOffer) {
    const DailyDealsSlotSettings* oldSlot = _settings.FindSlot(oldOffer.SlotID);
    if (!oldSlot) return Log::Error("Cant find old slot with id " + oldOffer.SlotID);
    const DailyDealsSlotSettings* next = _settings.FindSlot(oldSlot->NextSlot);
    if (!next) return Log::Error("Cant find new slot with id {0}", oldSlot->NextSlot.ID);

    // The old key and demand count are given back before drawing, so the replacement may use them
    // again. The lookup is null for a chain that was never counted.
    _generatedKeys.Remove(oldOffer.Key);
    if (int* count = _generatedDemands.Find(ChainOf(*oldOffer.Item))) --*count;
    if (const auto offer = GenerateOffer(*next, GetStartBoardBalance(), oldOffer.ViewIdx)) AddOrReplaceOffer(*offer);
}

void DailyDealsManager::AddOrReplaceOffer(DailyDealsOffer& newOffer) {
    const auto found =
        std::ranges::find_if(_offers, [&](const auto& each) { return each->ViewIdx == newOffer.ViewIdx; });
    // A new place takes the object itself, while a known one only gets the goods copied in and
    // keeps its position in the list.
    DailyDealsOffer& offer = found == _offers.end() ? *_offers.emplace_back(newOffer) : **found;
    offer.Item = newOffer.Item;
    offer.Left = newOffer.Left;
    offer.MaxCount = newOffer.MaxCount;
    offer.Price = newOffer.Price;

    if (!offer.Key.empty()) _generatedKeys.Add(offer.Key);
    const MergeChainModel* chain = ChainOf(*offer.Item);
    // Only chains of the default type are counted, so the limit in `IsFull` does not touch others.
    if (chain && chain->ChainType() == MergeChainType::DEFAULT) ++_generatedDemands[chain];
    SetDirty(true);
}

bool DailyDealsManager::TryRestoreOffers() {
    for (const auto& [place, save] : _saveData->Offers) {
        const Ref<DailyDealsOffer> offer = DailyDealsOfferSave::Load(save);
        if (!offer || !offer->Item->GetSettings<MergeItemBaseSettings>()) {
            Log::Error("The saved deal {0} with '{1}' no longer fits; all are drawn anew", place, save.ItemID);
            return false;
        }
        AddOrReplaceOffer(*offer);
    }
    // Without offers the saved timer is not passed on. When no timer comes back, `Load` draws
    // everything anew.
    const Ref<Timer> timer = RestoreTimer(_offers.empty() ? std::nullopt : _saveData->TimerSave);
    if (!timer) return false;
    SetTimer(*timer);
    SortOffers();
    for (const auto& offer : _offers) {
        // Cooldowns are not saved, so an offer that was sold out is replaced right away. Its place
        // is already in the list, so nothing is appended during this loop.
        if (offer->Left == 0) ReplaceOffer(*offer);
    }
    return true;
}

void DailyDealsManager::SortOffers() {
    std::ranges::stable_sort(_offers, {}, [](const auto& offer) { return offer->ViewIdx; });
}

// Both new and restored timers come through here, so either one ends in a full redraw.
void DailyDealsManager::SetTimer(Timer& timer) {
    _timer = timer;
    _timer->OnComplete.Add(this, &DailyDealsManager::RecreateAllOffers);
}

bool DailyDealsManager::IsFull(const MergeChainModel* chain) const {
    const int* count = _generatedDemands.Find(chain);
    // With a limit of 2, the second offer fills the chain; a chain without a count is not full.
    return count && *count >= _settings.MaxDemandItemsWithSameChain;
}

OrderedSet<const MergeChainModel*> DailyDealsManager::SpawnableChains() const {
    OrderedSet<const MergeChainModel*> chains;
    for (const EntityModel* item : QuestGeneratorFormulas::GetEntityModels(_boardsManager.currentBoard, &_inventory)) {
        const auto* spawner = item->GetSettings<MergeItemSpawnerBaseSettings>();
        // The spawner settings alone are not enough: the item's own chain must also be a generator
        // chain.
        if (!spawner || ChainOf(*item)->ChainType() != MergeChainType::GENERATOR) continue;
        for (const auto& entry : spawner->Items()) chains.Add(ChainOf(*entry.model));
    }
    return chains;
}

DESCRIBE(DailyDealsManager) {}

}  // namespace Fernhollow
