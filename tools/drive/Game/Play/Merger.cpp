/*
 * Looks for the most useful move on the board and makes it. The plan and the list of free pieces
 * are taken when a Merger is built and never refreshed, so it is good for one move; the next needs
 * a new Merger. TryMove runs through the kinds of move in a fixed order, and each step returns
 * true once it has made a gesture.
 */
#include "tools/drive/Game/Play/Merger.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Boosters/BoostersImproverBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Quests/Card/MergeQuestView.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/Play/Hand.h"
#include "tools/drive/Game/Play/Porter.h"

namespace Fernhollow::Drive {

namespace {

/// A wand is too good for anything lower.
constexpr int WandLevel = 6;

bool IsCharged(const Piece& piece) {
    const auto* generator = As<GeneratorBehaviour>(piece);
    return generator && generator->Amount > 0 && !generator->LockSpawn;
}

bool IsAffordable(const GeneratorBehaviour& generator) {
    if (generator.ConsumeType() == GameResourceType::None) return true;
    return Service<GameResourcesManager>().GetResource(generator.ConsumeType())->Amount() >= generator.ConsumeAmount();
}

}  // namespace

// The order is the priority, since the first success ends the chain. Generating comes last, so a
// tap that may cost a resource is made only when nothing else can be done.
bool Merger::TryMove() {
    return TryHandIn() || TryTakeInbox() || TryMerge() || TryUseWand() || TryCollect() || TryUnblock() ||
           Porter(_hand).TryTidy(_plan) || TryEmptyContainer() || TryGenerate();
}

bool Merger::TryHandIn() {
    for (const auto* card : Scenes::Current().FindComponents<MergeQuestView>()) {
        if (!card->GetQuest() || !card->CanBeComplete()) continue;
        SceneObject& give = *card->GetObject().Find("Head/Give");
        if (_hand.TryPress(give)) return true;
        // A card whose button cannot be pressed may be scrolled away, so the list is moved towards
        // it. With the button at x 100 and the card's grandparent at 300, the left arrow is
        // pressed.
        const bool isToTheLeft = give.Position().x < card->GetObject().Parent()->Parent()->Position().x;
        if (_hand.TryPress(isToTheLeft ? "Quests/Left" : "Quests/Right")) return true;
    }
    return false;
}

bool Merger::TryTakeInbox() {
    // More than one cell must be empty, so the inbox never takes the last one.
    return Room() > 1 && !Service<RewardsQueueManager>().items.empty() && _hand.TryPress("InboxButton");
}

bool Merger::TryMerge() {
    // Merges that the orders need go before those that merely tidy up.
    const std::optional<Pair> pair = _plan.merges.empty() ? SpareTwins() : _plan.merges.front();
    if (pair) Merge(*pair);
    return pair.has_value();
}

std::optional<Pair> Merger::SpareTwins() const {
    Pieces spare = PiecesOnBoard();
    // Pieces set aside for orders are taken out, or a spare merge could use up what an order waits
    // for.
    std::erase_if(spare, [this](Piece* piece) { return _plan.kept.Contains(piece); });
    // Cobwebs come first, since merging into one frees its cell.
    std::ranges::stable_partition(spare, [](const Piece* piece) { return !piece->AllowDrag; });
    for (Piece* target : spare) {
        // CanMerge wants a dragged piece that can move, so a cobwebbed one can only be the target,
        // and a piece never pairs with itself.
        if (Piece* dragged = First(spare, [&](const Piece& piece) { return CanMerge(piece, *target); })) {
            return Pair{dragged, target};
        }
    }
    return std::nullopt;
}

/// Where there is a choice, it merges next to a crate, and carries one of the two there first if it must.
void Merger::Merge(Pair pair) {
    const BoardCell& from = *pair.dragged->FindCell();
    const BoardCell& to = *pair.target->FindCell();
    // A target that cannot be dragged has to stay where it is, so the merge happens in its cell
    // wherever the crates are.
    if (!pair.target->AllowDrag || IsBesideCrate(to)) return _hand.Drag(from, to);
    if (IsBesideCrate(from)) return _hand.Drag(to, from);
    for (const BoardCell* cell : CurrentBoard().EmptyCells) {
        // This only carries the target next to the crate. The merge itself is left to a later
        // move, which then finds one of the two in place.
        if (IsBesideCrate(*cell)) return _hand.Drag(to, *cell);
    }
    _hand.Drag(from, to);
}

// Only the first lacking item is considered. The wand goes onto a free piece of the same chain one
// level lower, so a wanted level 8 needs a level 7. The lowest level that it is spent on is 7, one
// above WandLevel.
bool Merger::TryUseWand() {
    const Piece* wand = First(_free, As<BoostersImproverBehaviour>);
    if (!wand || _plan.lacking.empty()) return false;
    const MergeItemBaseSettings& wanted = *_plan.lacking.front();
    const Piece* half = First(_free, [&](const Piece& piece) {
        return piece.settings->chain.Get() == wanted.chain.Get() && piece.settings->itemLevel == wanted.itemLevel - 1;
    });
    if (!half || wanted.itemLevel <= WandLevel) return false;
    _hand.Drag(*wand->FindCell(), *half->FindCell());
    return true;
}

bool Merger::TryCollect() {
    return TryTap(First(_free, As<MergeItemCollectableBehaviour>));
}

bool Merger::TryUnblock() {
    // Another blocker that is opening holds this one back. Since the panel button needs the item
    // selected, opening takes two moves.
    const Piece* closed = First(_free, [](const Piece& piece) {
        const auto* blocker = As<MergeItemSpawnerBlockerBehaviour>(piece);
        return blocker && blocker->status == MergeItemSpawnerBlockerStatus::Closed && !blocker->IsSomeOpening();
    });
    return closed && _hand.TryPanelButton(*closed->FindCell(), "Open");
}

bool Merger::TryEmptyContainer() {
    return Room() > 0 && TryTap(First(_free, [](const Piece& piece) {
               // A dropper is judged by its own amount alone. The cast below it cannot give null,
               // because IsCharged has already found a generator.
               if (const auto* chest = As<MergeItemDropperBaseBehaviour>(piece)) return chest->amount > 0;
               return IsCharged(piece) && As<GeneratorBehaviour>(piece)->ConsumeType() == GameResourceType::None;
           }));
}

bool Merger::TryGenerate() {
    return Room() > 0 && TryTap(BestGenerator());
}

// Urgency goes before quality: the first lacking item with a usable generator decides, even if a
// better generator exists for a later one. Among generators of levels 3, 5 and 5 the first 5 wins,
// since only a higher level replaces the best.
Piece* Merger::BestGenerator() const {
    for (const MergeItemBaseSettings* item : _plan.lacking) {
        Piece* best = nullptr;
        for (Piece* piece : _free) {
            if (!IsCharged(*piece) || !Makes(*piece, *item) || !IsAffordable(*As<GeneratorBehaviour>(*piece))) continue;
            if (!best || piece->settings->itemLevel > best->settings->itemLevel) best = piece;
        }
        if (best) return best;
    }
    return nullptr;
}

// Null means that nothing was found and gives false, so callers can pass the result of a search
// straight in.
bool Merger::TryTap(const Piece* piece) {
    if (piece) _hand.Tap(*piece->FindCell());
    return piece != nullptr;
}

}  // namespace Fernhollow::Drive
