#pragma once

#include <functional>

#include "Game/BankOffers/Generator/BankOffer.h"
#include "General/Entities/EntityModelWeighted.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

class AssetsManager;
class BankOfferGeneratorSettings;
class CurrencyConverts;
class EntityInstance;
class IStoredItems;
class MergeChainModel;
class MergeCoreManager;
class MergeItemSpawnerBaseSettings;

/// Makes up one offer at a time from what the player has.
class BankOffersGenerator final : public virtual Object {
public:
    BankOffersGenerator(MergeCoreManager& mergeCore, CurrencyConverts& converter, AssetsManager& assetsManager,
                        IStoredItems& inventory);

    /// The numbers weigh the categories. Offers of boosters and chests have no item and no price.
    Ref<BankOffer> GenerateWeightedOffer(int figuresFreeCells, int boostersFreeCells, int softCurrencyFreeCells,
                                         int hardCurrencyFreeCells, int chestFreeCells,
                                         int generatorObjectFreeCells) const;

    /// Something that the player's generators make, and a piece of such a generator. Null without generators.
    EntityModel* GetRandomFigureFromGenerators() const;
    EntityModel* GetRandomGeneratorFigure() const;
    BuyingType GenerateBuyingTypeByOfferCategory(BankOfferCategoryType category) const;
    /// 0 unless it is paid in crystals or coins.
    int GeneratePrice(const EntityModel* model, BuyingType buyingType, BankOfferCategoryType category) const;
    /// The board's, then the bag's.
    std::vector<EntityInstance*> GetAvailableMergeItems() const;

    void DebugAction(const std::function<void()>& action) const;

private:
    using Table = std::vector<EntityModelWeighted>;

    /// The items of the resource's chain, the cheap ones the likelier.
    Table CurrencyTable(GameResourceType type) const;
    EntityModel* ItemOf(BankOfferCategoryType category) const;
    void AddFigures(const MergeItemSpawnerBaseSettings& spawner, Table& table) const;
    void AddChainFigures(const MergeChainModel& chain, Table selection, Table& table) const;
    void Trace(const std::string& line) const;

    MergeCoreManager& _mergeCore;
    const CurrencyConverts& _converter;
    const BankOfferGeneratorSettings& _settings;
    const IStoredItems& _inventory;
    Table _coinsWeighted;
    Table _diamondsWeighted;
    bool _isDebugEnabled = true;
};

}  // namespace Fernhollow
