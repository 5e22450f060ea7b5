/*
 * Mounts the real game content and checks the rules that tie its assets to each other: chains to
 * their items, settings to the settings they build on, bubbles to prices, boards to their size,
 * and bank kits to the odds of the item they sell. The fixture initialises the entity models and
 * then the chains, and the tests read both through their Objects lists. Since they walk whatever
 * content is mounted, new assets come under the same rules without a change here.
 */
#include "Core/Bank/Catalogue/BankGroup.h"
#include "Core/Bank/Catalogue/BankKitItem.h"
#include "Core/Merge/Board/BoardPreset.h"
#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/Bubbles/MergeItemBubbleSpawnBehaviour.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Render/Sprite.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

/// What loading alone does not find: items that are well formed, but do not work together.
struct Items : EngineTest {
    Items() {
        MountGameContent();
        EntityModel::Init();
        MergeChainModel::Init();
    }

    // Null is neither an item nor a cover, so a missing reference fails an expectation instead of
    // being dereferenced.
    static bool IsItem(const EntityModel* model) { return model && model->GetSettings<MergeItemBaseSettings>(); }
    static bool IsCover(const EntityModel* model) { return model && model->GetSettings<MergeCoverBaseSettings>(); }

    // Source is the base settings class of a spawner or a dropper. A model without it passes
    // unchecked. Null steps mean that the model has no cooldown, and then only the list of items
    // is checked.
    template <class Source>
    static void CheckSource(const EntityModel& model, const std::vector<SpawnSequenceStep>* steps) {
        const auto* source = model.GetSettings<Source>();
        if (!source) return;
        EXPECT_FALSE(source->Items().empty());
        for (const auto& entry : source->Items()) EXPECT_TRUE(IsItem(entry.model));
        if (!steps) return;
        EXPECT_FALSE(steps->empty());
        for (const SpawnSequenceStep& step : *steps) {
            // One step may fill the source but not overfill it: with a capacity of 5, an addAmount
            // of 5 passes and 6 fails.
            EXPECT_TRUE(step.cooldown > 0 && step.addAmount > 0 && step.addAmount <= source->itemsCapacity);
            EXPECT_FALSE(step.startWhenZero && source->destroyWhenEmpty);
        }
    }
};

TEST_F(Items, EveryChainIsWholeAndEveryItemIsInOne) {
    std::ptrdiff_t inChains = 0;
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        SCOPED_TRACE(chain->ID);
        // An assertion ends the test here, because the loop below indexes the list by level.
        ASSERT_EQ(std::ssize(chain->items), chain->MaxLevel());
        for (int level = 1; level <= chain->MaxLevel(); ++level, ++inChains) {
            EntityModel* model = chain->ItemAt(level);
            // Levels count from 1 and places in the list from 0, so level 3 is items[2].
            ASSERT_TRUE(IsItem(model) && model == chain->items[level - 1]) << level;
            const auto& item = *model->GetSettings<MergeItemBaseSettings>();
            EXPECT_TRUE(item.model == model && item.chain == chain && item.itemLevel == level) << model->ID;
            // The last level must carry the flag; a lower one may carry it too.
            EXPECT_TRUE(item.isMaxLevel || level < chain->MaxLevel()) << model->ID;
        }
    }
    // Each item counted above names the chain it was found in, so it cannot count for two chains.
    // A larger number of items on the left would mean that some stand in no chain.
    EXPECT_EQ(std::ranges::count_if(EntityModel::Objects(), IsItem), inChains);
}

TEST_F(Items, EveryModelHasWhatItsSettingsNeed) {
    for (const EntityModel* model : EntityModel::Objects()) {
        SCOPED_TRACE(model->AssetKey);
        // The inequality holds when exactly one side is true: a model that is both an item and a
        // cover fails, and so does one that is neither.
        EXPECT_TRUE(model->ID == model->AssetName && model->icon && IsItem(model) != IsCover(model));

        // Order matters: a type is noted only after its own entry was checked, so what an entry
        // requires must stand before it in the list. Types are compared by address, so a derived
        // type does not stand in for the required one.
        std::vector<const Type*> earlier;
        for (const auto& entry : model->settings) {
            const auto require = entry->As<EntitySettings>()->Require();
            EXPECT_TRUE(!require || std::ranges::count(earlier, &require->RequiredType)) << entry->GetType().Name();
            earlier.push_back(&entry->GetType());
        }

        const auto* recharge = model->GetSettings<MergeItemSpawnerCooldownSettings>();
        CheckSource<MergeItemSpawnerBaseSettings>(*model, recharge ? &recharge->spawnSteps : nullptr);
        const auto* refill = model->GetSettings<MergeItemDropperCooldownSettings>();
        CheckSource<MergeItemDropperBaseSettings>(*model, refill ? &refill->dropSteps : nullptr);
    }
}

TEST_F(Items, ABubbleGivesNothingAwayAndCostsNoMoreThanItsItem) {
    for (const EntityModel* model : EntityModel::Objects()) {
        const auto* spawn = model->GetSettings<MergeItemBubbleSpawnSettings>();
        if (!spawn) continue;
        SCOPED_TRACE(model->ID);
        ASSERT_TRUE(IsCover(spawn->bubbleModel));
        const auto& cover = *spawn->bubbleModel->GetSettings<MergeCoverBaseSettings>();
        EXPECT_FALSE(cover.allowMerge || cover.allowStore || cover.allowClaim || cover.allowSell);
        const Ref<MergeCoverBubbleSettings> bubble = spawn->bubbleModel->GetSettings<MergeCoverBubbleSettings>();
        EXPECT_LE(bubble->skipPrice->amount, model->GetSettings<MergeItemBaseSettings>()->buyPrice->amount);
    }
}

TEST_F(Items, EveryBoardFillsItsSizeWithItemsUnderCovers) {
    for (const BoardPreset* board : AssetLibrary::Current().LoadAll<BoardPreset>()) {
        // Cells are stored by rows: a board of size 7 by 9 has 9 rows with 7 cells each.
        EXPECT_EQ(std::ssize(board->cells), board->size.y);
        for (const auto& row : board->cells) {
            EXPECT_EQ(std::ssize(row), board->size.x);
            for (const PresetCell& cell : row) {
                // A cell with an entity must be active and hold an item. A cell without one must
                // have no covers, whether it is active or not.
                EXPECT_TRUE(cell.entity ? cell.active && IsItem(cell.entity) : cell.covers.empty());
                EXPECT_TRUE(std::ranges::all_of(cell.covers, IsCover));
            }
        }
    }
}

TEST_F(Items, AKitInTheBankShowsEveryOutcomeOfItsItemAtItsRealChance) {
    using Chances = std::vector<std::pair<std::string, int>>;
    int kits = 0;
    for (const BankGroup* group : AssetLibrary::Current().LoadAll<BankGroup>()) {
        for (const auto& item : group->items) {
            const auto* kit = Cast<BankKitItem>(item.Get());
            if (!kit) continue;
            SCOPED_TRACE(kit->itemId);
            ++kits;
            const auto* reward = Cast<MergeItemQuestElement>(kit->GetCurrentExchange()->GetFirstReward());
            ASSERT_TRUE(reward && reward->entityModel);
            const auto* dropper = reward->entityModel->GetSettings<MergeItemDropperBaseSettings>();
            ASSERT_TRUE(dropper);

            float total = 0;
            for (const auto& entry : dropper->mainDropRandom) total += entry.weight;
            Chances drops, shown;
            for (const auto& entry : dropper->mainDropRandom) {
                // Weights are relative: 1 and 3 total 4 and become 25 and 75. Each is rounded by
                // itself, so three equal weights give 33 each and not a sum of 100.
                drops.emplace_back(entry.model->icon->AssetName, RoundToInt(entry.weight * 100 / total));
            }
            for (const auto& line : kit->kitItems) {
                const auto* chance = Cast<BankKitPobability>(line.Get());
                // Kit lines of other types carry no chance and are passed over.
                if (chance) shown.emplace_back(chance->icon->AssetName, chance->probability);
            }
            // The order is free but the number is not: two drops with the same icon and chance
            // need two lines.
            EXPECT_THAT(shown, testing::UnorderedElementsAreArray(drops));
        }
    }
    // Without any kit the loops above would pass with nothing checked.
    EXPECT_GT(kits, 0);
}

}  // namespace
}  // namespace Fernhollow
