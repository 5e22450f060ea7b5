/*
 * Chooses between a sell group and a skip group for the bound item. Show hides both, moves the
 * subscriptions to the new item's generator and lets _timer decide: without a timer the sell price
 * may appear, with one the skip group may. A started timer refreshes the skip group, while a
 * completed or skipped one runs Show again for the same item.
 */
#include "Submodule/MergePanels/Item/MergeItemButtons.h"

#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

void MergeItemButtons::Construct(IQuestIconHolder& iconHolder) {
    _iconHolder = iconHolder;
}

void MergeItemButtons::SetModel(const Value& value) {
    Show(value.As<EntityInstance>());
}

void MergeItemButtons::Show(EntityInstance* item) {
    sellGroup->SetActive(false);
    skipGroup->SetActive(false);
    _item = item;
    SetSpawner(item ? item->GetBehaviour<MergeItemSpawnerCooldownBehaviour>() : nullptr);
    // SetSpawner must come first, since it fills or clears _timer. While a timer is held the sell
    // price stays hidden, whatever the generator's Amount.
    if (item && !_timer) ShowSellPrice();
}

void MergeItemButtons::ShowSellPrice() {
    // Only a price in resources can be shown; with none, or one of another kind, the group stays
    // hidden.
    const auto* price = Cast<ResourceQuestElement>(MergeItemBaseBehaviour::Of(*_item).settings->sellPrice);
    if (!price) return;
    sellGroup->SetActive(true);
    sellIcon->SetSprite(_iconHolder->GetIconByQuestElement(price));
    // A format of "+{0}" turns 5 into "+5". It is data, not a constant, so fmt needs the runtime
    // wrapper.
    sellLabel->SetText(sellFormat.empty() ? std::to_string(price->amount)
                                          : fmt::format(fmt::runtime(sellFormat), price->amount));
}

void MergeItemButtons::SetSpawner(MergeItemSpawnerCooldownBehaviour* spawner) {
    // Without this the old generator would go on changing the buttons of another item, and showing
    // the same one again would subscribe twice.
    if (_spawner) {
        _spawner->OnTimerStart.RemoveAll(this);
        _spawner->OnTimerComplete.RemoveAll(this);
        _spawner->OnTimerSkip.RemoveAll(this);
    }
    DropTimer();

    _spawner = spawner;
    if (!spawner) return;
    spawner->OnTimerStart.Add(this, &MergeItemButtons::RefreshTimer);
    spawner->OnTimerComplete.Add(this, &MergeItemButtons::HandleTimerComplete);
    spawner->OnTimerSkip.Add(this, &MergeItemButtons::HandleTimerComplete);
    // A recharge that began before the binding sends no start event here, so its state is read at
    // once.
    RefreshTimer(*spawner);
}

void MergeItemButtons::RefreshTimer(MergeItemSpawnerCooldownBehaviour& spawner) {
    // Switching the group off first replays its entrance for the new step.
    skipGroup->SetActive(false);
    DropTimer();
    _timer = spawner.cooldown.Get();
    // Ticks are followed only while the group is visible. With an Amount of 2 the timer is still
    // kept, which holds back the sell price.
    if (_timer && spawner.Spawner->Amount == 0) {
        skipGroup->SetActive(true);
        _timer->OnTick.Add(this, &MergeItemButtons::HandleTimerUpdate);
    }
    // Fills the label now instead of at the first tick.
    HandleTimerUpdate();
}

void MergeItemButtons::DropTimer() {
    if (_timer) _timer->OnTick.RemoveAll(this);
    _timer = nullptr;
}

void MergeItemButtons::HandleTimerUpdate() {
    if (_spawner) skipLabel->SetText(std::to_string(_spawner->GetSkipPrice()));
}

DESCRIBE(MergeItemButtons) {
    using Self = MergeItemButtons;
    type.Field("sellGroup", &Self::sellGroup)
        .Field("sellButton", &Self::sellButton)
        .Field("sellIcon", &Self::sellIcon)
        .Field("sellLabel", &Self::sellLabel)
        .Field("sellFormat", &Self::sellFormat)
        .Field("skipGroup", &Self::skipGroup)
        .Field("skipButton", &Self::skipButton)
        .Field("skipIcon", &Self::skipIcon)
        .Field("skipLabel", &Self::skipLabel);
}

}  // namespace Fernhollow
