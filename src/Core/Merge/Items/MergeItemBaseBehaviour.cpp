/*
 * Keeps the state that board items share and passes taps, drops and spawns to the handlers among
 * the entity's other behaviours. Init collects those handlers and works out the Allow flags.
 * Attaching or detaching a cover sorts the covers, works the flags out again and raises
 * OnCoversUpdate, so a flag written from outside lasts only until the next refresh. Dispose lowers
 * _handlersReady, which also ends a handler loop that is still running.
 */
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

MergeItemBaseBehaviour& MergeItemBaseBehaviour::Of(const EntityInstance& item) {
    if (auto* behaviour = item.GetBehaviour<MergeItemBaseBehaviour>()) return *behaviour;
    throw std::invalid_argument("'" + item.model->AssetName + "' is no board item");
}

void MergeItemBaseBehaviour::Construct(ItemsManager& itemsManager) {
    _itemsManager = itemsManager;
}

void MergeItemBaseBehaviour::Init() {
    InitActions();
    RefreshFlags();
}

void MergeItemBaseBehaviour::Dispose() {
    DestroyActions();
}

void MergeItemBaseBehaviour::InitActions() {
    if (_handlersReady) return;
    _spawnHandlers = entity->GetBehaviours<IMergeItemSpawnHandler>();
    _clickHandlers = entity->GetBehaviours<IMergeItemClickHandler>();
    _dropSelfHandlers = entity->GetBehaviours<IMergeItemDropSelfHandler>();
    _dropCatchHandlers = entity->GetBehaviours<IMergeItemDropCatchHandler>();
    _handlersReady = true;
}

void MergeItemBaseBehaviour::DestroyActions() {
    // The lists are not cleared, because Dispose may run inside RunHandlers, which still holds a
    // reference to one of them.
    _handlersReady = false;
}

void MergeItemBaseBehaviour::SetBoard(Board& board) {
    // Later calls are ignored, so moving between cells does not raise OnBoardSet again.
    if (_board) return;
    _board = board;
    OnBoardSet();
}

BoardCell* MergeItemBaseBehaviour::FindCell() const {
    if (!_board) return nullptr;
    // The remembered cell counts only while it is active and still holds this item; otherwise the
    // whole board is searched.
    if (boardCell && boardCell->Active && boardCell->item.Get() == entity.Get()) return boardCell;
    return _board->FindCellByEntity(*entity);
}

Vec2 MergeItemBaseBehaviour::ViewPosition() const {
    return entity->viewObject ? entity->viewObject->Position() : Vec2();
}

template <class Handler, class Call>
void MergeItemBaseBehaviour::RunHandlers(const std::vector<Handler*>& handlers, Call call) {
    // A handler may destroy the item, which stops the rest; the lists themselves stay until the next collection.
    for (std::size_t i = 0; i < handlers.size() && _handlersReady; ++i) call(*handlers[i]);
}

void MergeItemBaseBehaviour::ExecuteSpawn(Vec2 position) {
    RunHandlers(_spawnHandlers, [&](auto& handler) { handler.ExecuteSpawn(position); });
}

void MergeItemBaseBehaviour::ExecuteClick() {
    if (!AllowDrag || IsGone()) return;
    RunHandlers(_clickHandlers, [](auto& handler) { handler.ExecuteClick(); });
    // Raised even when a handler has just destroyed the item, so listeners may find IsGone true.
    OnClick();
}

bool MergeItemBaseBehaviour::ExecuteDropSelf(EntityInstance& bottomEntity) {
    bool acted = false;
    // The |= calls the handler even when an earlier one has acted, where || would skip it. Results
    // of false, true, false give true, with all three run.
    RunHandlers(_dropSelfHandlers, [&](auto& handler) { acted |= handler.ExecuteDropSelf(bottomEntity); });
    return acted;
}

bool MergeItemBaseBehaviour::ExecuteDropCatch(EntityInstance& upperEntity) {
    bool acted = false;
    RunHandlers(_dropCatchHandlers, [&](auto& handler) { acted |= handler.ExecuteDropCatch(upperEntity); });
    return acted;
}

void MergeItemBaseBehaviour::AttachCover(MergeCoverBaseBehaviour& cover) {
    covers.push_back(cover);
    _coverEntities.push_back(cover.CoverEntity());
    RefreshCovers();
}

void MergeItemBaseBehaviour::DetachCover(MergeCoverBaseBehaviour& cover) {
    RemoveFirst(covers, &cover);
    // Removed by identity and not by index: covers is sorted, while _coverEntities stays in the
    // order of attachment.
    RemoveFirst(_coverEntities, &cover.CoverEntity());
    RefreshCovers();
}

void MergeItemBaseBehaviour::RefreshCovers() {
    // Highest order first, so 1, 3, 2 becomes 3, 2, 1 and the front is the top cover. Equal orders
    // keep their sequence.
    std::ranges::stable_sort(covers, std::greater(), [](const auto& cover) { return cover->settings->order; });
    // The flags come before the event, so that its listeners read the new values.
    RefreshFlags();
    OnCoversUpdate();
}

void MergeItemBaseBehaviour::RefreshFlags() {
    const auto coversAllow = [&](bool MergeCoverBaseSettings::* flag) {
        // Without covers this is true and the item's own settings decide. With two covers, one
        // that forbids is enough to turn the flag off.
        return std::ranges::all_of(covers, [&](const auto& cover) { return (*cover->settings).*flag; });
    };
    AllowDrag = settings->allowDrag && coversAllow(&MergeCoverBaseSettings::allowDrag);
    AllowMerge = settings->allowMerge && coversAllow(&MergeCoverBaseSettings::allowMerge);
    AllowStore = settings->allowStore && coversAllow(&MergeCoverBaseSettings::allowStore);
    AllowClaim = coversAllow(&MergeCoverBaseSettings::allowClaim);
    AllowSelect = coversAllow(&MergeCoverBaseSettings::allowSelect);
    AllowSell = coversAllow(&MergeCoverBaseSettings::allowSell);
}

MergeCoverBaseBehaviour* MergeItemBaseBehaviour::GetDestroyableCover(DestroyType type) const {
    // Only the top cover is asked; one beneath it that this merge could break stays until it is on
    // top.
    return !covers.empty() && covers.front()->settings->IsDestroyedBy(type) ? covers.front().Get() : nullptr;
}

bool MergeItemBaseBehaviour::BreakCover(DestroyType type, const std::string& reason) {
    MergeCoverBaseBehaviour* cover = GetDestroyableCover(type);
    if (cover) _itemsManager->DestroyCover(cover->CoverEntity(), reason);
    // The pointer is only compared with null, as the cover may be gone by now.
    return cover != nullptr;
}

DESCRIBE(MergeItemBaseBehaviour) {
    using Self = MergeItemBaseBehaviour;
    type.Property("AllowDrag", &Self::AllowDrag)
        .Property("AllowMerge", &Self::AllowMerge)
        .Property("AllowStore", &Self::AllowStore)
        .Property("AllowClaim", &Self::AllowClaim)
        .Property("AllowSelect", &Self::AllowSelect)
        .Property("AllowSell", &Self::AllowSell);
}

}  // namespace Fernhollow
