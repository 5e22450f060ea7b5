/*
 * Gives out a counted stock of items, one for each successful click, and also clicks itself from
 * the frame update while the item is enabled. The automatic path does not spawn directly: it
 * checks for an empty cell and then goes through the click of the whole item. ExecuteClick does
 * the spending, and HandleLastDrop then settles what becomes of an emptied item. The count is the
 * one thing saved.
 */
#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Core/Merge/Board/Board.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MergeItemDropperBaseBehaviour::Init() {
    amount = settings->itemsInitial;
    Item().OnEnabled.Add(this, &MergeItemDropperBaseBehaviour::StartWatching);
    Item().OnDisabled.Add(this, &MergeItemDropperBaseBehaviour::StopWatching);
}

void MergeItemDropperBaseBehaviour::Dispose() {
    Item().OnEnabled.Remove(this, &MergeItemDropperBaseBehaviour::StartWatching);
    Item().OnDisabled.Remove(this, &MergeItemDropperBaseBehaviour::StopWatching);
    // The item may still be enabled at this point, so the frame subscription is dropped here too
    // and not left to OnDisabled.
    StopWatching();
}

Ref<SaveObject> MergeItemDropperBaseBehaviour::Save() {
    const auto save = New<MergeItemDropperBaseSave>();
    save->amount = amount;
    return save;
}

void MergeItemDropperBaseBehaviour::Load(SaveObject& save) {
    // A negative saved count becomes 0, while one above the capacity is kept as it is.
    amount = std::max(save.As<MergeItemDropperBaseSave>()->amount, 0);
}

void MergeItemDropperBaseBehaviour::StartWatching() {
    // Removes an earlier subscription first, so that two enables in a row do not register the
    // handler twice.
    StopWatching();
    EngineEventProvider::OnUpdate().Add(this, &MergeItemDropperBaseBehaviour::DropIfThereIsRoom);
}

void MergeItemDropperBaseBehaviour::StopWatching() {
    EngineEventProvider::OnUpdate().Remove(this, &MergeItemDropperBaseBehaviour::DropIfThereIsRoom);
}

void MergeItemDropperBaseBehaviour::DropIfThereIsRoom() {
    MergeItemBaseBehaviour& item = Item();
    // Runs every frame, so the cheap tests come before the search for a cell. Nothing drops while
    // the player is holding the item.
    if (amount <= 0 || item.IsDragging) return;
    const BoardCell* cell = item.FindCell();
    // As a tap of the whole item, so that a refill hears of it and a cover can forbid it.
    if (cell && cell->board->GetNearestEmptyCellInSquareRadius(*cell, settings->squareRadius)) item.ExecuteClick();
}

void MergeItemDropperBaseBehaviour::ExecuteClick() {
    if (amount <= 0 || !Item().FindCell()) return;
    BoardCell* room = FindRoomNearby();
    if (!room) return;
    const EntityModelWithCovers pick = Pick();
    // A pick without a model ends the click before anything is spent.
    if (!pick.model) return;
    Spawn(pick, "Dropper", *room);
    // Must come before HandleLastDrop, which tests the count.
    --amount;
    HandleLastDrop();
}

EntityModelWithCovers MergeItemDropperBaseBehaviour::Pick() const {
    if (settings->dropperType == DropperType::Random) return SpawnLists::PickByWeight(settings->mainDropRandom);
    // The count left is also the position in the list, so entries go from the last to the first.
    // With 3 entries and 5 items left, the indices are 2, 2, 2, 1, 0: the last entry repeats until
    // the count falls below the length.
    return SpawnLists::PickAt(settings->mainDropSequential,
                              std::min(amount, CountOf(settings->mainDropSequential)) - 1);
}

void MergeItemDropperBaseBehaviour::HandleLastDrop() {
    // A locked dropper stays although empty; its refill sets the lock and calls this method again
    // when it is exhausted.
    if (lockDestroying || amount > 0 || !settings->destroyWhenEmpty || Item().IsGone()) return;
    if (!settings->replaceWithLastDrop) return Vanish("DropperIsOver", settings->lastDrop, "DropperLastDrop");
    if (const auto pick = SpawnLists::PickByWeight(settings->lastDrop); pick.model) Become(pick, "DropperReplase");
}

DESCRIBE(MergeItemDropperBaseSave, "Fernhollow.Core.Merge.MergeItemDropperBaseSave") {
    type.Field("amount", &MergeItemDropperBaseSave::amount);
}

DESCRIBE(MergeItemDropperBaseBehaviour) {}

}  // namespace Fernhollow
