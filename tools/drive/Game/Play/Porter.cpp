/*
 * Frees places on the board and brings useful pieces back, one move per call. A full board sends
 * an idle piece to the bag, or sells one if that fails. Otherwise TryTidy opens the bag when
 * something in it is wanted, and a later TryUnpack, called once the window is open, presses the
 * slot. Both ask WantedFromBag, so the bag is not opened for nothing.
 */
#include "tools/drive/Game/Play/Porter.h"

#include "Core/Merge/Boosters/BoostersImproverBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Quests/QuestElement.h"
#include "Submodule/MergeInventory/InventoryModel.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/Play/Hand.h"
#include "tools/drive/Game/Play/Plan.h"

namespace Fernhollow::Drive {

namespace {

/// Unpacking must not fill the board, or the same piece would go in and out for ever.
constexpr int RoomToUnpack = 3;

/// Such as the part of a generator that waits for its twin.
bool IsIdle(const Piece& piece) {
    if (IsGoods(piece) || As<GeneratorBehaviour>(piece) || As<MergeItemDropperBaseBehaviour>(piece)) return false;
    if (As<MergeItemCollectableBehaviour>(piece) || As<BoostersImproverBehaviour>(piece)) return false;
    const auto isTwin = [&](const Piece& other) { return CanMerge(piece, other); };
    // Both places are searched, so of two twins, one on the board and one in the bag, neither is
    // idle.
    return !First(PiecesOnBoard(), isTwin) && !First(PiecesInBag(), isTwin);
}

const Piece* WantedFromBag() {
    return Room() < RoomToUnpack ? nullptr : First(PiecesInBag(), std::not_fn(IsIdle));
}

}  // namespace

bool Porter::TryTidy(const Plan& plan) {
    if (Room() == 0) return TryStore() || TrySell(plan);
    return WantedFromBag() && _hand.TryPress("BagButton");
}

bool Porter::TryUnpack(SceneObject& bagWindow) {
    const Piece* wanted = WantedFromBag();
    if (!wanted) return false;
    const auto& slots = Service<InventoryModel>().slots;
    const auto slot = std::ranges::find_if(slots, [&](const auto& each) { return each->item.Get() == wanted->entity; });
    // The slot's index in the model picks the view, so the views must stand in the same order as
    // the slots.
    SceneObject& view = *bagWindow.Find("Panel/Body/Pages/Items/Slots")->Children().at(slot - slots.begin());
    return _hand.TryPress(*view.Find("Slot"));
}

bool Porter::TryStore() {
    if (Service<InventoryModel>().EmptySlotsCount() == 0) return false;
    const Piece* idle = First(FreePieces(), [](const Piece& piece) { return piece.AllowStore && IsIdle(piece); });
    if (idle) _hand.Drag(*idle->FindCell(), "BagButton");
    return idle != nullptr;
}

/// The cheapest piece that nobody wants, or else one that is kept for the least urgent order.
bool Porter::TrySell(const Plan& plan) {
    Pieces goods = FreePieces();
    std::erase_if(goods, [](const Piece* piece) { return !piece->settings->sellPrice; });
    if (goods.empty()) return false;
    const Piece* least = std::ranges::min(goods, {}, [&](Piece* piece) {
        const auto& kept = plan.kept.Items();
        // A piece that is not kept gets 0. Of five kept pieces the first gets 5 and the last 1, so
        // the minimum prefers unwanted pieces, then the least urgent. The price decides between
        // equals.
        const auto urgency = kept.end() - std::ranges::find(kept, piece);
        return std::pair(urgency, piece->settings->sellPrice->amount);
    });
    return _hand.TryPanelButton(*least->FindCell(), "Sell");
}

}  // namespace Fernhollow::Drive
