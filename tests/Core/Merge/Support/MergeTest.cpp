/*
 * Builds the small merge economy that the board tests play on and gives them the moves to play it
 * with. Prepare registers YAML for covers, a board preset and item chains, and Install binds the
 * merge services with the fixture itself as their mediator, so shortages land in a list the tests
 * can read. Begin must come before the other board helpers, because the board is fetched from a
 * booted service. Put and Fill then lay items out, Tap and Drop act on them as a player would, and
 * NameAt and Count read the result back as plain text and numbers.
 */
#include "tests/Core/Merge/Support/MergeTest.h"

#include <fmt/ranges.h>

#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rules/MergeManager.h"
#include "Core/Merge/Rules/MergeMediator.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/System/Time/Clock.h"
#include "General/Quests/Requirements/QuestRequirementsHolder.h"

namespace Fernhollow {

namespace {

// The two anchors are shared defaults: shut takes in locked and also forbids merging and
// selecting. A key written beside the merge overrides it, so bubble can be dragged although locked
// says allowDrag: false. The ribbon uses neither anchor and keeps the defaults of
// MergeCoverBaseSettings, which makes it the cover that does not lock its item.
constexpr const char* Covers = R"(
locked: &locked { __type: MergeCoverBaseSettings, allowDrag: false, allowStore: false, allowClaim: false, allowSell: false }
shut: &shut { <<: *locked, allowMerge: false, allowSelect: false }
assets:
  cobweb: { __type: EntityModel, ID: cobweb, settings: [{ <<: *locked, order: 1 }] }
  crate: { __type: EntityModel, ID: crate, settings: [{ <<: *shut, order: 2, destroyType: ByNearMerge }] }
  corner: { __type: EntityModel, ID: corner, settings: [{ <<: *shut, order: 2, destroyType: ByDiagonalMerge }] }
  ribbon: { __type: EntityModel, ID: ribbon, settings: [{ __type: MergeCoverBaseSettings }] }
  hedge: { __type: EntityModel, ID: hedge, settings: [{ <<: *shut, order: 3 }, { __type: MergeCoverLevelSettings, UnlockLevel: 5 }] }
  bubble:
    __type: EntityModel
    ID: bubble
    settings:
      - { <<: *locked, order: 4, allowDrag: true, allowMerge: false }
      - { __type: MergeCoverBubbleSettings, description: afloat, skipPrice: { type: Crystals, amount: 21 },
          fallbackItems: [[1, coin_1]] })";

// The preset named here has to match the one that Prepare adds as items/main.
constexpr const char* Settings = R"(
boardsPresets: [main]
defaultSellPrice: { __type: ResourceQuestElement, type: Coins, amount: 1 }
SkipTimerMinPrice: 1
SkipTimerPriceCurve: { keys: [[0, 0], [1, 1]] })";

// The rows must agree with size: four lists of four empty cells.
constexpr const char* Preset = R"(
__type: BoardPreset
size: [4, 4]
cells: [[{}, {}, {}, {}], [{}, {}, {}, {}], [{}, {}, {}, {}], [{}, {}, {}, {}]])";

}  // namespace

void MergeTest::Prepare() {
    EconomyTest::Prepare();
    AddContent("items/covers", Covers);
    AddContent("items/main", Preset);
    AddSettings("MergeSettings", Settings);

    // An empty string is a level with no settings beyond the base ones that AddChain writes, so
    // this makes leaf_1 to leaf_4 and marks only leaf_4 as the maximum level.
    AddChain("leaf", "Default", {"", "", "", ""});
    // The settings sit on levels two and three: shell_2 brings the bubble, with probability 1 so
    // that chance plays no part, and shell_3 brings the extra coin_1.
    AddChain("shell", "Default",
             {"", "{ __type: MergeItemBubbleSpawnSettings, bubbleModel: bubble, spawnProbability: 1 }",
              "{ __type: MergeExtraSpawnSettings, extraItemSpawned: [[1, coin_1]] }"});
    AddChain("coin", "Resource", {"{ __type: MergeItemCollectableSettings, type: Coins, amount: 10 }"});
    // The last argument goes into the chain model itself, not into one of its items.
    AddChain("key", "Container", {"", "", ""}, "SpecialMergesDict: { key_1: [key_1, key_2, key_3] }");

    AddChain("tree", "Generator", {R"(
        { __type: MergeItemSpawnerBaseSettings, consumeType: Energy, consumeAmount: 1, itemsInitial: 4, itemsCapacity: 8,
          mainSpawnRandom: [[3, leaf_1], [1, shell_1]] },
        { __type: MergeItemSpawnerCooldownSettings, renewable: true,
          spawnSteps: [{ cooldown: 100, addAmount: 2, maxSkipPrice: 11 }] })"});
    // The two levels spawn differently. mill_1 walks through a fixed list whose third entry puts a
    // cobweb on leaf_3, while mill_2 holds at most two charges and draws from a list with a single
    // choice.
    AddChain("mill", "Generator",
             {R"(
        { __type: MergeItemSpawnerBaseSettings, spawnerType: Sequential, itemsInitial: 4, replaceWithLastSpawn: false,
          mainSpawnSequential: [[leaf_1], [leaf_2], [leaf_3, [cobweb]]], lastSpawn: [[1, coin_1]] },
        { __type: MergeItemSpawnerCooldownSettings, spawnSteps: [{ cooldown: 100, addAmount: 1, startWhenZero: true }] })",
              R"(
        { __type: MergeItemSpawnerBaseSettings, itemsInitial: 1, itemsCapacity: 2, mainSpawnRandom: [[1, leaf_1]],
          lastSpawn: [[1, coin_1]] },
        { __type: MergeItemSpawnerCooldownSettings, spawnSteps: [{ cooldown: 100, addAmount: 1 }] })"});
    AddChain("vine", "Generator", {R"(
        { __type: MergeItemSpawnerBaseSettings, spawnerType: Cumulative, ClickToSpawnCount: 3, consumeType: Energy,
          consumeAmount: 2, itemsInitial: 2, mainSpawnCumulative: [[1, [[1, leaf_2]]], [1, [[1, shell_1]]]] })"});
    // Both levels share this text, so safe_1 and safe_2 differ only in what AddChain derives from
    // the level, such as the price.
    const std::string safe = R"(
        { __type: MergeItemSpawnerBaseSettings, itemsInitial: 1, replaceWithLastSpawn: false, mainSpawnRandom: [[1, leaf_1]] },
        { __type: MergeItemSpawnerBlockerSettings, blockByTimer: Unlock, anotherOpeningTitle: busy,
          skipPrice: { type: Crystals, amount: 5 } })";
    AddChain("safe", "Generator", {safe, safe});

    // Three drops are held against a sequence of two entries, so a test can go past the end of the
    // list.
    AddChain("chest", "Container", {R"(
        { __type: MergeItemDropperBaseSettings, dropperType: Sequential, itemsInitial: 3, replaceWithLastDrop: false,
          mainDropSequential: [[leaf_1], [leaf_2]] })"});
    AddChain("well", "Container", {R"(
        { __type: MergeItemDropperBaseSettings, itemsInitial: 1, itemsCapacity: 2, replaceWithLastDrop: false,
          mainDropRandom: [[1, coin_1]] },
        { __type: MergeItemDropperCooldownSettings, dropSteps: [{ cooldown: 100, addAmount: 1, maxSkipPrice: 4 }] })"});

    AddChain("wand", "Booster",
             {"{ __type: BoostersImproverSettings, NotAlowedBehaviours: [MergeItemBubbleSpawnBehaviour] }"});
    AddChain("axe", "Booster", {"{ __type: BoostersSplitterSettings }"});
    AddChain("shears", "Booster", {"{ __type: MergeItemSplitSettings, charges: 2 }"});
    AddChain("pot", "Booster", {"{ __type: MergeItemConverterSettings, conversions: { leaf_1: shell_1 } }"});
}

// Writes the chain as one YAML document: an entity for each level, then the chain model that lists
// them. The level number is the count of ids so far, and the buy price is that number with a zero
// written behind it, so the third level sells for 3 coins and costs 30 crystals. Doubled braces
// are literal braces to fmt.
void MergeTest::AddChain(const std::string& name, const std::string& type, const Names& levels,
                         const std::string& more) {
    std::string yaml = "assets:\n";
    Names ids;
    for (const std::string& settings : levels) {
        // The size is read before the new name is appended, so numbering starts at 1; in the next
        // statement the same size is already the level.
        ids.push_back(fmt::format("{}_{}", name, ids.size() + 1));
        yaml += fmt::format(R"(  {0}: {{ __type: EntityModel, ID: {0}, settings: [
        {{ __type: MergeItemBaseSettings, model: {0}, chain: {1}, itemLevel: {2}, isMaxLevel: {3},
          sellPrice: {{ __type: ResourceQuestElement, type: Coins, amount: {2} }},
          buyPrice: {{ __type: ResourceQuestElement, type: Crystals, amount: {2}0 }} }}, {4} ] }}
)",
                            ids.back(), name, ids.size(), ids.size() == levels.size(), settings);
    }
    // An empty `more` leaves a comma before the closing brace, which YAML allows in flow style.
    // The same holds for a level without settings above.
    yaml += fmt::format(R"(  {0}: {{ __type: MergeChainModel, ID: {0}, items: [{1}], itemsGrid: [[{1}]],
        settings: [{{ __type: MergeChainTypeSettings, MergeChainType: MergeChainType.{2} }}], {3} }})",
                        name, fmt::join(ids, ", "), type, more);
    AddContent("items/" + name, yaml);
}

// Binding the fixture as IMergeMediator is what routes the board's complaints into `shortages`.
// The level provider starts from _playerLevel, so a level chosen before this call still takes
// effect.
void MergeTest::Install(DiContainer& container) {
    EconomyTest::Install(container);
    container.BindInstance(*this).As<IMergeMediator>();
    _levelProvider = New<PlayerLevel>(_playerLevel);
    container.BindInstance(*_levelProvider).As<IPlayerLevelProvider>();
    for (const Type* service :
         {&TypeOf<QuestRequirementsHolder>(), &TypeOf<MergeManager>(), &TypeOf<MergeMediator>(),
          &TypeOf<MergeItemUIInfoManager>(), &TypeOf<MergeScreenModel>(), &TypeOf<MergeCoreManager>(),
          &TypeOf<BoardsManager>(), &TypeOf<ItemsManager>(), &TypeOf<MergeSellItemsManager>(),
          &TypeOf<RewardsQueueManager>(), &TypeOf<MergeDiscoveryManager>()}) {
        container.Bind(*service).AsSelf().AsInterfaces().Eager();
    }
}

void MergeTest::Begin() {
    Boot();
    MainBoard().EnableBehaviours();
}

// The restart happens first, and the board is looked up again after it, since the board Begin
// enabled belongs to the earlier session. Item references taken before a reload should be fetched
// again too.
void MergeTest::Reload(float secondsAway) {
    SaveAndRestart(TimeSpan::FromSeconds(secondsAway));
    MainBoard().EnableBehaviours();
}

// The time passes in a single jump before any frame runs, so timers meet one large step and not
// many small ones.
void MergeTest::Pass(float seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Frames();
}

// Works at any time: before Install the number is only remembered, and afterwards the provider is
// updated as well. Its level is written before OnChange is raised, so a listener that asks for it
// gets the new one.
void MergeTest::SetPlayerLevel(int level) {
    _playerLevel = level;
    if (!_levelProvider) return;
    _levelProvider->level = level;
    _levelProvider->OnChange();
}

EntityInstance& MergeTest::Put(const std::string& item, Vec2Int cell, const Names& covers) {
    ItemsManager::Covers coverModels;
    for (const std::string& cover : covers) coverModels.push_back(Model(cover));
    EntityInstance& entity =
        Items().SpawnItemToCell(Model(item), "Test", {}, *MainBoard().Item(cell), false, coverModels);
    // Begin enabled the board before this item existed, so the item has to be enabled separately.
    MergeItemBaseBehaviour::Of(entity).Enable();
    return entity;
}

// Ends because each Put takes the first empty cell off the list; with one item on the 4 x 4 board
// it runs fifteen times.
void MergeTest::Fill(const std::string& item) {
    while (!MainBoard().EmptyCells.empty()) Put(item, MainBoard().EmptyCells[0]->pos);
}

// The cell is looked up again for each tap, so if a tap replaces the item, the next one reaches
// the replacement. The cell must hold an item every time.
void MergeTest::Tap(Vec2Int cell, int times) {
    for (int i = 0; i < times; ++i) At<MergeItemBaseBehaviour>(cell).ExecuteClick();
}

// Lifts the item out of its cell, then offers it in a fixed order: a merge, the held item's own
// drop handler, the lower item's catch handler. The first to accept ends the drop and has dealt
// with the held item. `from` must hold an item; dropping onto the same cell simply puts it back,
// since that cell is empty by then.
void MergeTest::Drop(Vec2Int from, Vec2Int to) {
    EntityInstance& held = At(from);
    BoardCell& start = *MainBoard().Item(from);
    BoardCell& end = *MainBoard().Item(to);
    start.SetItem(nullptr);
    Get<BoardsManager>().SetDirty();
    if (EntityInstance* below = end.item) {
        if (Get<MergeManager>().TryToMerge(held, end)) return;
        if (MergeItemBaseBehaviour::Of(held).ExecuteDropSelf(*below)) return;
        if (MergeItemBaseBehaviour::Of(*below).ExecuteDropCatch(held)) return;
    }
    (end.item ? start : end).SetItem(&held);
}

// The empty cell is checked first because At dereferences the item. Covers follow in the order the
// behaviour keeps them, as in "leaf_1+cobweb".
std::string MergeTest::NameAt(Vec2Int cell) {
    if (!MainBoard().Item(cell)->item) return {};
    std::string name = At(cell).model->ID;
    for (const auto& cover : At<MergeItemBaseBehaviour>(cell).covers) name += "+" + cover->CoverEntity().model->ID;
    return name;
}

// Compares the model's ID exactly and ignores covers, so a leaf_1 under a bubble counts too.
int MergeTest::Count(const std::string& item) {
    const auto holdsIt = [&](const BoardCell* cell) { return cell->item->model->ID == item; };
    return static_cast<int>(std::ranges::count_if(MainBoard().FilledCells, holdsIt));
}

Ref<QuestElement> MergeTest::Some(int amount, const std::string& item, bool placeToField) {
    return New<MergeItemQuestElement>(Model(item), amount, placeToField);
}

// The local Ref ends with this call, so the returned reference is good only while something else,
// such as the quest list, keeps the quest.
Quest& MergeTest::Order(QuestElements price, QuestElements rewards) {
    const Ref<Quest> quest = Deal(std::move(price), std::move(rewards));
    Quests().AddQuest(*quest);
    return *quest;
}

}  // namespace Fernhollow
