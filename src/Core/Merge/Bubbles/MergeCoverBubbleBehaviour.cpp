/*
 * Runs a bubble that holds an item for a limited time. `Init` creates the timer and ties it to the
 * enabling and disabling of the covered item. The bubble ends in `ClaimBubble`, which puts a fresh
 * item of the same model in the cell, or in `LooseBubble`, which the timer calls on completion. A
 * stored timer is put back by `Load` and waits there until the item is enabled.
 */
#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeCoverBubbleSettings::CreateBehaviour() {
    return New<MergeCoverBubbleBehaviour>(*this);
}

MergeCoverBubbleBehaviour* MergeCoverBubbleBehaviour::Around(const MergeItemBaseBehaviour& item) {
    // The first match is returned, so "topmost" rests on `covers` being ordered from the top down.
    for (const auto& cover : item.covers) {
        if (auto* bubble = cover->CoverEntity().GetBehaviour<MergeCoverBubbleBehaviour>()) return bubble;
    }
    return nullptr;
}

void MergeCoverBubbleBehaviour::Construct(ItemsManager& itemsManager, BoardsManager& boardsManager,
                                          AssetsManager& assetsManager) {
    _itemsManager = itemsManager;
    _boardsManager = boardsManager;
    _mergeSettings = assetsManager.RequireModuleSettings<MergeSettings>();
}

void MergeCoverBubbleBehaviour::Init() {
    // The cover must already lie on its item here, since `CoveredItem` reaches the item through
    // `cover`.
    cover = MergeCoverBaseBehaviour::Of(*entity);
    cooldown = New<Timer>(static_cast<float>(settings->cooldown), 0, true, true);
    cooldown->OnComplete.Add(this, &MergeCoverBubbleBehaviour::LooseBubble);
    // A lap that the timer moves after the clock was set back must be stored, or every start would move it again.
    cooldown->OnChanged.Add(this, [this] { _boardsManager->SetDirty(); });

    MergeItemBaseBehaviour& item = CoveredItem();
    item.OnBoardSet.Add(this, &MergeCoverBubbleBehaviour::HandleBoardSet);
    item.OnEnabled.Add(this, &MergeCoverBubbleBehaviour::ResumeTimer);
    item.OnDisabled.Add(this, &MergeCoverBubbleBehaviour::SuspendTimer);
    // The item may have got its board before this subscription, and that event would otherwise be
    // missed.
    if (item.GetBoard()) HandleBoardSet();
}

// The item can outlive its cover, so the handlers have to be taken off it by hand.
void MergeCoverBubbleBehaviour::Dispose() {
    MergeItemBaseBehaviour& item = CoveredItem();
    item.OnBoardSet.Remove(this, &MergeCoverBubbleBehaviour::HandleBoardSet);
    item.OnEnabled.Remove(this, &MergeCoverBubbleBehaviour::ResumeTimer);
    item.OnDisabled.Remove(this, &MergeCoverBubbleBehaviour::SuspendTimer);
    cooldown->Dispose();
}

void MergeCoverBubbleBehaviour::HandleBoardSet() {
    // On an active board the bubble is marked for saving; on an inactive one its time stands still
    // until the item is enabled.
    if (CoveredItem().GetBoard()->IsActive) {
        _boardsManager->SetDirty();
    } else {
        SuspendTimer();
    }
}

Ref<SaveObject> MergeCoverBubbleBehaviour::Save() {
    const auto save = New<MergeCoverBubbleSave>();
    save->cooldown = cooldown->Save();
    return save;
}

void MergeCoverBubbleBehaviour::Load(SaveObject& save) {
    // A saved timer that is not running would never burst; the fresh one stands in for it.
    const TimerSave& saved = save.As<MergeCoverBubbleSave>()->cooldown;
    // Relies on `Init` having made the timer. If the saved one is refused, the new timer keeps its
    // full cooldown.
    if (saved.state == TimerState::Active && saved.phase != TimerPhase::Completed) cooldown->Load(saved);
    // Applies to the loaded and the new timer alike: neither runs until `OnEnabled` resumes it.
    SuspendTimer();
}

Ref<QuestElement> MergeCoverBubbleBehaviour::GetSkipPrice() const {
    return _mergeSettings->SkipPrice(cooldown, *settings->skipPrice);
}

void MergeCoverBubbleBehaviour::ClaimBubble() {
    // An item without a cell is left as it is.
    BoardCell* cell = CoveredItem().FindCell();
    if (cell) _itemsManager->ReplaceItemInCell(*cover->ItemEntity->model, "BubbleClaim", *cell);
}

void MergeCoverBubbleBehaviour::LooseBubble() {
    EntityInstance& item = *cover->ItemEntity;
    EntityModel* fallback = EntityExtensions::GetRandomModel(settings->fallbackItems);
    // Goes out while the item still exists and holds its cell, so listeners can look at both.
    item.OnPreDestroy();

    // Cell and position are read through the item, so both are needed before it is destroyed. The
    // fallback then appears in the cell that has just become free; without a fallback that cell
    // stays empty.
    BoardCell* cell = CoveredItem().FindCell();
    const Vec2 position = CoveredItem().ViewPosition();
    _itemsManager->DestroyItem(item, "BubbleLoose");
    if (fallback && cell) _itemsManager->SpawnItemToCell(*fallback, "BubbleLoose", position, *cell);
}

DESCRIBE(MergeCoverBubbleSettings) {
    using Self = MergeCoverBubbleSettings;
    type.Field("cooldown", &Self::cooldown)
        .Field("skipTitle", &Self::skipTitle)
        .Field("namePostfix", &Self::namePostfix)
        .Field("description", &Self::description)
        .Field("imageScale", &Self::imageScale)
        .Field("skipPrice", &Self::skipPrice)
        .Field("fallbackItems", &Self::fallbackItems);
}

DESCRIBE(MergeCoverBubbleSave, "Fernhollow.MergeCore.MergeCoverBubbleSave") {
    type.Field("cooldown", &MergeCoverBubbleSave::cooldown);
}

DESCRIBE(MergeCoverBubbleBehaviour) {}

}  // namespace Fernhollow
