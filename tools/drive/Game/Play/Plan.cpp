/*
 * Works out which pieces to keep, which to merge and which items are lacking for the open orders.
 * Each order is first served alone from all the pieces, to find its work and worth; then all are
 * served in turn from one shared pool, so the cheapest for its reward gets first pick. Serve asks
 * Gather for each item, and Gather takes pieces out of the pool through Keep.
 */
#include "tools/drive/Game/Play/Plan.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/Play/Builder.h"

namespace Fernhollow::Drive {

namespace {

// In coins.
constexpr float ItemWorth = 8;
constexpr float NeededToolWorth = 25;
/// What a coin is worth to somebody who has enough of them.
constexpr float SpareCoinWorth = 0.1f;

float WorthOfOne(const QuestElement& reward) {
    using enum GameResourceType;
    const auto* items = reward.As<MergeItemQuestElement>();
    if (!items) return Builder::Lacks(Coins) ? 1 : SpareCoinWorth;
    const auto* tool = items->entityModel->GetSettings<MergeItemCollectableSettings>();
    if (!tool || tool->type == Coins || !Builder::Lacks(tool->type)) return ItemWorth;
    return NeededToolWorth * static_cast<float>(tool->amount);
}

}  // namespace

Plan Plan::ForOpenOrders() {
    const Pieces pieces = PiecesOnBoard();
    std::vector<std::pair<float, Quest*>> orders;
    for (const auto& order : BoardQuests::Active(Service<QuestsManager>())) {
        Plan alone(pieces);
        alone.Serve(*order);
        // Starting at 1 keeps the division below from failing for an order without rewards. A
        // shortfall of 12 for 20 coins gives 12 / 21, about 0.57, when coins are needed, but 12 /
        // 3 = 4 when they are not; the lower goes first.
        float worth = 1;
        for (const auto& reward : order->rewards) worth += WorthOfOne(*reward) * static_cast<float>(reward->amount);
        orders.emplace_back(static_cast<float>(alone._shortfall) / worth, order);
    }
    std::ranges::stable_sort(orders, {}, [](const auto& entry) { return entry.first; });

    Plan plan(pieces);
    for (const auto& [workPerCoin, order] : orders) plan.Serve(*order);
    return plan;
}

void Plan::Serve(const Quest& order) {
    for (const auto& required : order.requirements) {
        const auto& item = MergeItemBaseSettings::Of(*required->As<MergeItemQuestElement>()->entityModel);
        const int shortfallBefore = _shortfall;
        for (int count = 0; count < required->amount; ++count) Gather(*item.chain, item.itemLevel);
        // An item is lacking only if first-level pieces are missing for it. One that can be merged
        // from what is on the board adds merges instead.
        if (_shortfall > shortfallBefore) lacking.push_back(&item);
    }
}

// Returns a piece only if it is ready now; a planned merge still gives null, so the merge above it
// waits for a later plan. An empty board adds 4 to the shortfall for a level 3 item, as it takes
// two of level 2 and four of level 1. The level must be at least 1, where the recursion ends.
Piece* Plan::Gather(const MergeChainModel& chain, int level) {
    if (Piece* piece = Keep(chain, level, false)) return piece;
    if (level == 1) {
        ++_shortfall;
        return nullptr;
    }
    Piece* dragged = Gather(chain, level - 1);
    // A cobwebbed target is preferred, as it need not move and a free piece is saved for other
    // uses.
    Piece* target = Keep(chain, level - 1, true);
    if (!target) target = Gather(chain, level - 1);
    if (dragged && target) merges.push_back({dragged, target});
    return nullptr;
}

Piece* Plan::Keep(const MergeChainModel& chain, int level, bool inCobweb) {
    const auto found = std::ranges::find_if(_pieces, [&](const Piece* piece) {
        if (piece->settings->itemLevel != level || piece->settings->chain.Get() != &chain) return false;
        return inCobweb ? piece->AllowMerge && !piece->AllowDrag : piece->covers.empty();
    });
    if (found == _pieces.end()) return nullptr;
    Piece* piece = *found;
    // Taking the piece out of the pool keeps it from being counted for two needs.
    _pieces.erase(found);
    kept.Add(piece);
    return piece;
}

}  // namespace Fernhollow::Drive
