#pragma once

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {

/// The small economy with an empty, enabled 4 x 4 board and no views. Its items are its own, so that balancing the game
/// breaks no test; `Prepare` lists them. A fixture that adds to it calls this class's `Prepare` and `Install` first.
class MergeTest : public EconomyTest, public IMergeMediator {
protected:
    using Names = std::vector<std::string>;

    void Prepare() override;
    void Install(DiContainer& container) override;
    /// Items "<name>_1" and up. Each level is the YAML of that item's further settings, parted by commas. Every item
    /// sells for its level in coins, and is bought for ten times that in crystals.
    void AddChain(const std::string& name, const std::string& type, const Names& levels, const std::string& more = {});

    /// Boots, and enables the board as showing it would.
    void Begin();
    /// Saves, quits, and begins again after the time away.
    void Reload(float secondsAway = 0);
    /// Moves the clock on and lets the timers notice.
    void Pass(float seconds);
    void SetPlayerLevel(int level);

    Board& MainBoard() { return *Get<BoardsManager>().mainBoard; }
    ItemsManager& Items() { return Get<ItemsManager>(); }
    MergeCoreManager& Core() { return Get<MergeCoreManager>(); }
    MergeScreenModel& Screen() { return Get<MergeScreenModel>(); }
    RewardsQueueManager& Inbox() { return Get<RewardsQueueManager>(); }
    static EntityModel& Model(const std::string& name) { return *EntityModel::ByName().At(name); }

    /// Spawns an enabled item.
    EntityInstance& Put(const std::string& item, Vec2Int cell, const Names& covers = {});
    /// Puts this item into every empty cell.
    void Fill(const std::string& item);
    void Tap(Vec2Int cell, int times = 1);
    /// Drags one cell's item onto another: a move, a merge or a drop handler. Otherwise it goes back.
    void Drop(Vec2Int from, Vec2Int to);

    EntityInstance& At(Vec2Int cell) { return *MainBoard().Item(cell)->item; }
    template <class Behaviour>
    Behaviour& At(Vec2Int cell) {
        return *Ref<Behaviour>(At(cell).GetBaseBehaviour<Behaviour>());
    }
    /// "leaf_2+crate+cobweb", or nothing for an empty cell.
    std::string NameAt(Vec2Int cell);
    int Count(const std::string& item);

    static Ref<QuestElement> Some(int amount, const std::string& item, bool placeToField = false);
    /// An active quest.
    Quest& Order(QuestElements price, QuestElements rewards = {});

    /// What the board told its mediator of shortages.
    Names shortages;

private:
    struct PlayerLevel final : IPlayerLevelProvider {
        explicit PlayerLevel(int level) : level(level) {}
        int Get() const override { return level; }
        int level;
    };

    void NotEnoughEnergy(const std::optional<MultiEnum>&) override { shortages.emplace_back("energy"); }
    void NotEnoughSpaceOnBoard(Vec2) override { shortages.emplace_back("space"); }
    void SpawnerIsEmpty() override { shortages.emplace_back("charges"); }
    void ItemSpawned() override {}
    void ItemSpawnedFromRewardQueue() override {}
    void ItemsMerged() override {}

    /// The provider belongs to the container, whose services are disposed after this fixture's members have gone.
    Weak<PlayerLevel> _levelProvider;
    int _playerLevel = 1;
};

}  // namespace Fernhollow
