/*
 * Stocks a group's items and owns the timer for their refill. Initialize builds a timer that runs
 * either to a fixed moment or for a set duration, LoadTimer swaps in one restored from the save,
 * and both hand it to SetTimer, which passes its events on as the group's own. The group does not
 * refill itself when the time is up: a listener has to call RefreshTimer, which builds a new timer
 * and fills the stock.
 */
#include "Core/Bank/Catalogue/BankGroup.h"

#include <algorithm>
#include <utility>

#include "Core/Bank/Timing/RestoredTimer.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

void BankGroup::Init() {
    // The flag is set and its old value tested in one step, so a repeated call cannot replace a
    // timer that is already running or restored.
    if (!std::exchange(_inited, true)) Initialize();
}

void BankGroup::Initialize() {
    ClearTimer();
    if (!refreshInSpecificTime && !HaveTimer()) return;
    const float duration = refreshInSpecificTime ? SecondsUntilNext() : static_cast<float>(refreshTimer);
    SetTimer(*New<Timer>(duration, 0, true, true));
}

void BankGroup::Refresh() {
    for (const auto& item : items) {
        item->step = item->maxBuyCount;
        item->InvokeChanged();
    }
}

void BankGroup::RefreshTimer() {
    Initialize();
    Refresh();
}

void BankGroup::ClearTimer() {
    if (!timer) return;
    timer->Dispose();
    timer->Stop(false);
}

void BankGroup::LoadTimer(const std::optional<TimerSave>& save) {
    const Ref<Timer> restored = RestoreTimer(save);
    // With nothing to restore, the timer that Initialize built stays in use.
    if (!restored) return;
    ClearTimer();
    SetTimer(*restored);
}

void BankGroup::StartTimerOnBuy() {
    // A timer that is already running is left alone, so a second purchase does not prolong the
    // wait.
    if (!refreshInSpecificTime && HaveTimer() && timer && !timer->IsActive()) timer->Start();
}

bool BankGroup::IsWithin(BankCategory mask) const {
    // True when the mask covers every bit of the category. Category 2 is within mask 6, as 2 & ~6
    // is 0, but not within mask 4, where 2 remains. A category with no bits is within any mask.
    return (static_cast<int32_t>(bankCategory) & ~static_cast<int32_t>(mask)) == 0;
}

void BankGroup::SetTimer(Timer& newTimer) {
    timer = newTimer;
    timer->OnElapsed.Add(this, [this] { OnTimerElapsed(*this); });
    timer->OnLapMoved.Add(this, [this] { OnTimerLapMoved(*this); });
}

bool BankGroup::SellsPacks() const {
    // The test for emptiness is needed because none_of is true for an empty list.
    return !items.empty() && std::ranges::none_of(items, [](const auto& item) { return item->HavePlacement(); });
}

DESCRIBE(BankCategory) {
    using enum BankCategory;
    type.Value("None", None).Value("SoftCurrency", SoftCurrency).Value("HardCurrency", HardCurrency);
    type.Value("Items", Items).Value("Energy", Energy).Value("Toolbox", Toolbox);
}

DESCRIBE(BankGroup) {
    type.Field("nameTerm", &BankGroup::nameTerm)
        .Field("descriptionTerm", &BankGroup::descriptionTerm)
        .Field("groupSprite", &BankGroup::groupSprite)
        .Field("bankCategory", &BankGroup::bankCategory)
        .Field("GroupType", &BankGroup::GroupType)
        .Field("order", &BankGroup::order)
        .Field("refreshInSpecificTime", &BankGroup::refreshInSpecificTime)
        .Field("refreshTimer", &BankGroup::refreshTimer)
        .Field("refreshPrice", &BankGroup::refreshPrice)
        .Field("items", &BankGroup::items)
        .Property("HaveTimer", &BankGroup::HaveTimer)
        .Property("HaveRefreshPrice", &BankGroup::HaveRefreshPrice)
        .Property("HaveRefresh", &BankGroup::HaveRefresh)
        .Property("GetFirstItem", &BankGroup::GetFirstItem)
        .Property("SellsPacks", &BankGroup::SellsPacks)
        .Method("InvokeRefreshed", &BankGroup::InvokeRefreshed);
}

DESCRIBE(BankKitGroup) {}

DESCRIBE(BankToolboxGroup) {
    type.Field("toolboxPrice", &BankToolboxGroup::toolboxPrice);
}

}  // namespace Fernhollow
