/*
 * Makes a bank offer in one pass: a category is drawn by its free cells, then an item for it, then
 * a way of paying, and last a price that depends on all three. Items come from weighted tables.
 * Those for coins and crystals are built once in the constructor, while those for figures and
 * generator pieces are rebuilt for each draw from what lies on the board and in the bag.
 */
#include "Game/BankOffers/Generator/BankOffersGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/Generator/BankOfferGeneratorSettings.h"
#include "Game/BankOffers/Generator/CurrencyConverts.h"
#include "Game/BankOffers/ResourceChains.h"
#include "General/Entities/EntityInstance.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

struct BankOfferCategoryWeighted {
    float Weight() const { return static_cast<float>(freeCells); }

    BankOfferCategoryType CategoryType;
    int freeCells;
};

int LevelOf(const EntityModelWeighted& entry) {
    return MergeItemBaseSettings::Of(*entry.model).itemLevel;
}

}  // namespace

// CurrencyTable needs _converter, and members are initialised in the order of their declaration,
// so the two tables must stay declared after it. They aren't refreshed later.
BankOffersGenerator::BankOffersGenerator(MergeCoreManager& mergeCore, CurrencyConverts& converter,
                                         AssetsManager& assetsManager, IStoredItems& inventory)
    : _mergeCore(mergeCore),
      _converter(converter),
      _settings(assetsManager.RequireModuleSettings<BankOfferGeneratorSettings>()),
      _inventory(inventory),
      _coinsWeighted(CurrencyTable(GameResourceType::Coins)),
      _diamondsWeighted(CurrencyTable(GameResourceType::Crystals)) {}

Ref<BankOffer> BankOffersGenerator::GenerateWeightedOffer(int figuresFreeCells, int boostersFreeCells,
                                                          int softCurrencyFreeCells, int hardCurrencyFreeCells,
                                                          int chestFreeCells, int generatorObjectFreeCells) const {
    using enum BankOfferCategoryType;
    const std::vector<BankOfferCategoryWeighted> categories{
        {DemandObject, figuresFreeCells},      {Booster, boostersFreeCells},
        {SoftCurrency, softCurrencyFreeCells}, {HardCurrency, hardCurrencyFreeCells},
        {Container, chestFreeCells},           {GeneratorObject, generatorObjectFreeCells}};
    const auto category = categories.at(WeightedUtils::SelectRandomWeightedIndex(categories)).CategoryType;
    EntityModel* item = ItemOf(category);
    const BuyingType buyingType = GenerateBuyingTypeByOfferCategory(category);
    return New<BankOffer>(item, category, buyingType, _settings.BuyingCountByCategories.At(category),
                          GeneratePrice(item, buyingType, category));
}

// One table collects the figures of all spawners before the draw, without merging repeats: two
// copies of a generator enter their figures twice and so double their weight.
EntityModel* BankOffersGenerator::GetRandomFigureFromGenerators() const {
    Table table;
    for (const EntityInstance* item : GetAvailableMergeItems()) {
        const auto* spawner = item->model->GetSettings<MergeItemSpawnerBaseSettings>();
        if (!spawner) continue;
        Trace("[BankOffersGenerator] Spawner: " + item->model->ID);
        AddFigures(*spawner, table);
    }
    return EntityExtensions::GetRandomModel(table);
}

EntityModel* BankOffersGenerator::GetRandomGeneratorFigure() const {
    // Pieces are grouped first so that a kind of generator gets one entry, however many pieces
    // there are. With the default settings, pieces of levels 3 and 10 give one entry of weight 2
    // for the chain's second item, since the highest level decides.
    OrderedMap<const MergeChainModel*, std::vector<int>> levelsByChain;
    for (const EntityInstance* item : GetAvailableMergeItems()) {
        const auto& base = MergeItemBaseSettings::Of(*item->model);
        if (base.chain && base.chain->ChainType() == MergeChainType::GENERATOR)
            levelsByChain[base.chain].push_back(base.itemLevel);
    }
    Table table;
    for (const auto& [chain, levels] : levelsByChain) {
        // No list is empty here, which max requires, as a chain is entered together with its first
        // level.
        const bool isAdvanced = std::ranges::max(levels) >= _settings.NeededLevelForNextGeneratorFragmentLevel;
        const float weight = levels.size() > 1 ? _settings.WeightModifierForGeneratorDuplicate : 1;
        table.push_back({weight, chain->items.at(isAdvanced ? 1 : 0)});
    }
    return EntityExtensions::GetRandomModel(table);
}

BuyingType BankOffersGenerator::GenerateBuyingTypeByOfferCategory(BankOfferCategoryType category) const {
    const auto& choices = _settings.BuyingTypeByCategories.At(category);
    return choices.at(WeightedUtils::SelectRandomWeightedIndex(choices)).BuyingType;
}

int BankOffersGenerator::GeneratePrice(const EntityModel* model, BuyingType buyingType,
                                       BankOfferCategoryType category) const {
    // An offer without an item gets price 0 here, before anything reads a level. The message is
    // built inside the lambda, so that work is skipped while debugging is off.
    const auto* item = model ? model->GetSettings<MergeItemBaseSettings>() : nullptr;
    if (!item) {
        DebugAction([&] {
            Log::Error(model ? model->AssetName + " haven't MergeItemBaseSettings type config."
                             : "EntityModel is null.");
        });
        return 0;
    }
    if (buyingType != BuyingType::Hard && buyingType != BuyingType::Soft) return 0;

    const bool isGenerator = category == BankOfferCategoryType::GeneratorObject;
    // The table holds crystal prices by item level, and the modifiers apply before the cut to a
    // whole number: 3 crystals for a generator with modifier 1.5 make 4.5, and at 5 coins a
    // crystal 22.5, which is cut to 22.
    auto price = static_cast<float>(_settings.HardPriceByFigureLevel.At(item->itemLevel));
    if (isGenerator) price *= _settings.GeneratorPriceModifier;
    if (buyingType == BuyingType::Soft) price *= _converter.HardToSoft();
    const bool isDoubled = isGenerator && item->itemLevel >= _settings.NeededLevelForNextGeneratorFragmentLevel;
    return TruncateToInt(price) * (isDoubled ? 2 : 1);
}

std::vector<EntityInstance*> BankOffersGenerator::GetAvailableMergeItems() const {
    std::vector<EntityInstance*> items(_mergeCore.AvailableItems.begin(), _mergeCore.AvailableItems.end());
    for (EntityInstance* item : _inventory.StoredItems()) items.push_back(item);
    return items;
}

void BankOffersGenerator::DebugAction(const std::function<void()>& action) const {
    // An empty function would throw when called, hence the test of action besides the flag.
    if (action && _isDebugEnabled) action();
}

BankOffersGenerator::Table BankOffersGenerator::CurrencyTable(GameResourceType type) const {
    const MergeChainModel* chain = FindResourceChain(type);
    if (!chain) return {};
    const auto realValue = [&](const EntityModel& item) {
        const auto* collectable = item.GetSettings<MergeItemCollectableSettings>();
        return collectable ? _converter.ConvertToReal(collectable->type, collectable->amount) : 0;
    };
    Table table;
    for (const auto& item : chain->items) {
        const float value = realValue(*item);
        // The weight is the last item's value over this one's, so items worth 1, 5 and 20 coins
        // weigh 20, 4 and 1. An item without a value gets weight 0 instead of a division by zero.
        // Reading the last item relies on FindResourceChain passing over empty chains.
        table.push_back({value > 0 ? realValue(*chain->items.back()) / value : 0, item});
    }
    return table;
}

EntityModel* BankOffersGenerator::ItemOf(BankOfferCategoryType category) const {
    switch (category) {
        case BankOfferCategoryType::DemandObject: return GetRandomFigureFromGenerators();
        case BankOfferCategoryType::SoftCurrency: return EntityExtensions::GetRandomModel(_coinsWeighted);
        case BankOfferCategoryType::HardCurrency: return EntityExtensions::GetRandomModel(_diamondsWeighted);
        case BankOfferCategoryType::GeneratorObject: return GetRandomGeneratorFigure();
        default: return nullptr;
    }
}

void BankOffersGenerator::AddFigures(const MergeItemSpawnerBaseSettings& spawner, Table& table) const {
    // Levels compare only within one chain, so the spawner's entries are split by chain first.
    // Each group holds at least one entry, which AddChainFigures relies on when it reads the first
    // and last.
    OrderedMap<const MergeChainModel*, Table> byChain;
    for (const EntityModelWeighted& entry : spawner.mainSpawnRandom)
        byChain[MergeItemBaseSettings::Of(*entry.model).chain].push_back(entry);
    Trace(fmt::format("[BankOffersGenerator] Chains for spawn count: {}", byChain.size()));
    for (const auto& [chain, selection] : byChain) AddChainFigures(*chain, selection, table);
}

/// The levels that the generator skips are offered too, each as likely as the one below it.
void BankOffersGenerator::AddChainFigures(const MergeChainModel& chain, Table selection, Table& table) const {
    Trace("[BankOffersGenerator] Selected chain: " + chain.AssetName);
    std::ranges::stable_sort(selection, {}, LevelOf);
    // Levels count from 1 and indices from 0, so this is the index of the lowest spawned level.
    const int start = LevelOf(selection.front()) - 1;
    // Say levels 2, 4 and 5 weigh 6, 3 and 1, MaxLevel gives 3 and the modifier is 1. Then top is
    // 4, and the table gets level 2 at 6, level 3 from the chain at 6 and level 4 at 3, while
    // level 5 is dropped. If the lowest level lies above the cap, the loop adds nothing.
    const int top =
        std::max(std::min(LevelOf(selection.back()), chain.MaxLevel() + _settings.MaxDemandObjectLevelModifier), 0);
    Trace(fmt::format("[BankOffersGenerator] Selection ready, Start index: {}, MaxLevel: {}", start, top));
    auto next = selection.begin();
    for (int i = start; i < top; ++i) {
        const bool isSpawned = next != selection.end() && LevelOf(*next) == i + 1;
        table.push_back(isSpawned ? *next++
                                  : EntityModelWeighted{table.empty() ? 1 : table.back().weight, chain.items.at(i)});
        Trace((isSpawned ? "[BankOffersGenerator] From selection " : "[BankOffersGenerator] From chain ") +
              table.back().model->AssetName);
    }
}

void BankOffersGenerator::Trace(const std::string& line) const {
    DebugAction([&] { Log::Info(line); });
}

DESCRIBE(BankOffersGenerator) {}

}  // namespace Fernhollow
