/*
 * Keeps the marks, dial and glow of a reusable view in step with the item it shows. SetModel binds
 * an item and subscribes to its model; ReleaseItem undoes this and is reached from SetModel,
 * OnFree and WhenDestroyed, so that no subscription outlives the bond. SetCooldownTimer binds one
 * timer, whose ticks drive the dial and whose completion brings the glow back. StartAnimation and
 * EndAnimation share a counter, and the picture is straightened when it runs out.
 */
#include "Submodule/MergeView/Items/MergeItemView.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Submodule/MergeView/Effects/ItemGlowSpawner.h"
#include "Subsystem/Timers/Timer.h"
#include "Subsystem/UI/Widgets/UITimerWidget.h"

namespace Fernhollow {

namespace {

void Show(SceneObject* mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

/// A timer also runs while charges are left, but then the player need not wait for it.
bool IsWaitingForTimer(const EntityInstance& item) {
    // A lock that is not open decides alone, whatever charges the item holds: the dial shows while
    // it is opening and in no other such state.
    if (const auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>()) {
        // Once its lock is open the generator is an ordinary one, and its empty recharge is shown as any other is.
        if (blocker->status != MergeItemSpawnerBlockerStatus::Opened) {
            return blocker->status == MergeItemSpawnerBlockerStatus::Opening;
        }
    }
    const auto* spawner = item.GetBaseBehaviour<IMergeItemSpawner>();
    const auto* dropper = item.GetBehaviour<MergeItemDropperBaseBehaviour>();
    // With 2 charges left in a spawner the answer is no; with 0, and no dropper holding any, it is
    // yes. An item with neither behaviour also counts as waiting.
    return !(spawner && spawner->Amount > 0) && !(dropper && dropper->amount > 0);
}

}  // namespace

void MergeItemView::Construct(IQuestRequirementsHolder& questRequirementsHolder,
                              MergeBoardGeneratorIdleFXSpawner& idleFXSpawner,
                              MergeBoardResourceMaxLevelFXSpawner& resourceMaxLevelFXSpawner) {
    _questRequirementsHolder = questRequirementsHolder;
    _idleFXSpawner = idleFXSpawner;
    _resourceMaxLevelFXSpawner = resourceMaxLevelFXSpawner;
}

void MergeItemView::OnFree() {
    KillTweens(*this);
    ReleaseItem();
}

void MergeItemView::SetModel(EntityInstance& item) {
    // Giving up the old item first lets a view take a new one without passing through OnFree, and
    // ends the old model's subscription and the old timer's.
    ReleaseItem();
    _item = item;
    item.model->OnChanged.Add(this, &MergeItemView::ChangeQuestMarker);
    SetViewActive(true);
    ChangeQuestMarker();
    ChangeMaxLevelMarker();
    TryToggleIdleFXActive(true);
}

void MergeItemView::ReleaseItem() {
    // A second call, as when a freed view is later destroyed, finds no item and stops here.
    if (!_item) return;
    _item->model->OnChanged.RemoveAll(this);
    ClearCooldownTimer();
    // The shimmer goes at once, the max-level glow fades out as the view goes.
    if (_idleFXSpawner) _idleFXSpawner->ClearCell(*_item, true);
    if (_resourceMaxLevelFXSpawner) _resourceMaxLevelFXSpawner->ClearCell(*_item, false);
    // Forgotten last, because the model and both glow spawners are reached with it above.
    _item = nullptr;
}

void MergeItemView::ChangeQuestMarker() {
    SetMarker(IsWantedByQuest(_item, *_questRequirementsHolder));
}

void MergeItemView::ChangeMaxLevelMarker() {
    SetMaxLevelMarker(_item && MergeItemBaseBehaviour::Of(*_item).settings->isMaxLevel);
}

void MergeItemView::SetMaxLevelMarker(bool active) {
    Show(_maxlevelIcon, active);
}

void MergeItemView::SetMarker(bool active) {
    Show(_marker, active);
}

void MergeItemView::SetEnergyIcon(bool enable) {
    Show(_energyIcon, enable);
}

void MergeItemView::SetDebug(const std::string& text) {
    if (!_debugLabel) return;
    _debugLabel->GetObject().SetActive(text.find_first_not_of(" \t\r\n") != std::string::npos);
    _debugLabel->SetText(text);
}

void MergeItemView::SetCooldown(float amount) {
    if (!cooldownTimer) return;
    cooldownTimer->SetActive(amount > 0);
    cooldownTimer->SetAmount(amount);
}

void MergeItemView::SetCooldownTimer(Timer* timer) {
    // Without this the old timer would go on calling OnTimerChange and OnTimerComplete beside the
    // new one.
    ClearCooldownTimer();
    TryToggleIdleFXActive(false);
    _cooldownTimer = timer;
    if (!timer) return;
    timer->OnTick.Add(this, &MergeItemView::OnTimerChange);
    timer->OnComplete.Add(this, &MergeItemView::OnTimerComplete);
    // Sets the dial at once instead of leaving it hidden until the first tick.
    OnTimerChange();
}

void MergeItemView::ClearCooldownTimer() {
    if (Timer* timer = std::exchange(_cooldownTimer, nullptr)) {
        timer->OnTick.RemoveAll(this);
        timer->OnComplete.RemoveAll(this);
    }
    SetCooldown(0);
}

void MergeItemView::OnTimerChange() {
    // Charges are looked up at every tick, so the dial can appear midway: if the last charge is
    // spent when the timer stands at 0.4, the next tick shows the dial from about there and not
    // from 0.
    SetCooldown(_cooldownTimer && IsWaitingForTimer(*_item) ? _cooldownTimer->Progress() : 0);
}

void MergeItemView::OnTimerComplete() {
    TryToggleIdleFXActive(true);
    SetCooldown(0);
}

void MergeItemView::EndAnimation() {
    // Animations may overlap: with two running, the first end takes the counter from 2 to 1 and
    // leaves the picture to the other, and the second brings it to 0 and resets the picture.
    if (--_animationCounter > 0 || !_innerView) return;
    // A bounce that is cut short would leave the picture squashed.
    _innerView->SetScale(1);
    _innerView->SetRotation(0);
}

void MergeItemView::TryToggleIdleFXActive(bool enable) {
    if (!_item) return;
    for (ItemGlowSpawner* glow : std::array<ItemGlowSpawner*, 2>{_idleFXSpawner, _resourceMaxLevelFXSpawner}) {
        // Both glows are cleared with false here, so the shimmer fades as well, unlike in
        // ReleaseItem.
        enable ? glow->SpawnVFX(*_item) : glow->ClearCell(*_item, false);
    }
}

DESCRIBE(MergeItemView) {
    type.Field("_marker", &MergeItemView::_marker)
        .Field("_energyIcon", &MergeItemView::_energyIcon)
        .Field("_maxlevelIcon", &MergeItemView::_maxlevelIcon)
        .Field("_debugLabel", &MergeItemView::_debugLabel)
        .Field("_innerView", &MergeItemView::_innerView)
        .Field("cooldownTimer", &MergeItemView::cooldownTimer);
}

}  // namespace Fernhollow
