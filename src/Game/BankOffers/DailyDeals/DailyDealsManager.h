#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedSet.h"
#include "Game/BankOffers/DailyDeals/DailyDealsOffer.h"
#include "Game/BankOffers/DailyDeals/DealItems.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}  // namespace Engine

class AssetsManager;
class BoardsManager;
class DailyDealsSettings;
class ExchangeManager;
class FXCollectBonusManager;
class IStoredItems;
class Quest;
class QuestsManager;
class SaveManager;
class UIManager;

namespace Pets {
class QuestGeneratorSettings;
}

/// Keeps a few offers of single board items on sale. One that sells out is replaced after a while, and all are drawn
/// anew when the reset timer ends.
class DailyDealsManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    DailyDealsManager(AssetsManager& assetsManager, BoardsManager& boardsManager, IStoredItems& inventory,
                      QuestsManager& questsManager, SaveManager& saveManager, ExchangeManager& exchangeManager,
                      UIManager& uiManager, FXCollectBonusManager& fxCollectBonusManager);

    /// In the order of their places.
    const std::vector<Ref<DailyDealsOffer>>& Offers() const { return _offers; }
    std::string TimeLeftStr() const { return _timer->GetCountDown(); }

    void RecreateAllOffers();
    void ResetAllOffers() { RecreateAllOffers(); }
    /// Sells one unit, which flies from the object.
    bool BuyOffer(DailyDealsOffer& offer, SceneObject* from);
    /// Applies the exchange, or else tells the player that the price cannot be paid.
    bool TryPay(Quest& exchange);

    /// The shorter the player is of a chain, the more it weighs; one that cannot be made weighs least.
    ChainWeights GetStartBoardBalance() const;
    /// Null when no entry of the slot gives an item.
    Ref<DailyDealsOffer> GenerateOffer(const DailyDealsSlotSettings& slot, const ChainWeights& startBalance,
                                       int viewIdx) const;

    /// After the board and the bag, which decide what is sold.
    int Priority() const override { return 2; }
    void Load() override;
    void Save() override;
    void Dispose() override;

    /// After all offers have been drawn anew.
    Event<> OnGenerateOffers;
    Event<DailyDealsOffer&> OnPurchaseOffer;

private:
    void HandleOfferSoldOut(DailyDealsOffer& offer);
    void ReplaceOffer(DailyDealsOffer& oldOffer);
    void AddOrReplaceOffer(DailyDealsOffer& newOffer);
    bool TryRestoreOffers();
    void SortOffers();
    void SetTimer(Timer& timer);
    bool IsFull(const MergeChainModel* chain) const;
    OrderedSet<const MergeChainModel*> SpawnableChains() const;

    const DailyDealsSettings& _settings;
    const Pets::QuestGeneratorSettings& _questSettings;
    BoardsManager& _boardsManager;
    IStoredItems& _inventory;
    QuestsManager& _questsManager;
    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    UIManager& _uiManager;
    FXCollectBonusManager& _fxCollectBonusManager;

    std::vector<Ref<DailyDealsOffer>> _offers;
    OrderedSet<std::string> _generatedKeys;
    ChainCounts _generatedDemands;
    Ref<DailyDealsSaveData> _saveData;
    Ref<Timer> _timer;
};

}  // namespace Fernhollow
