/*
 * Keeps the player's ticket counts in one save record, which the queries and changes read
 * directly, so Load must run before them. Adding and taking both end by marking the entity dirty
 * and then raising OnFreeTicketsChanged, by which time the counts are already updated.
 */
#include "General/FreeTickets/FreeTicketsManager.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "General/FreeTickets/FreeTicketsSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

std::string KeyOf(const MultiEnum& type) {
    return type.ToString();
}

// Sticks at the int limit instead of overflowing: with 2,147,483,647 held, adding 1 changes
// nothing.
void Increase(int& count, int amount) {
    count = SaturatingAdd(count, amount);
}

}  // namespace

FreeTicketsManager::FreeTicketsManager(AssetsManager& assetsManager, SaveManager& saveManager)
    : _saveManager(saveManager), _settings(assetsManager.RequireModuleSettings<FreeTicketsSettings>()) {}

bool FreeTicketsManager::HasTicket(const MultiEnum& type, int amount) const {
    // A type that was never granted has no entry, so it fails even for an amount of 0.
    const int* held = KeyOf(type).empty() ? nullptr : _saveData->Tickets.Find(KeyOf(type));
    return held && *held >= amount;
}

int FreeTicketsManager::GetSpendedTicket(const MultiEnum& type) const {
    return KeyOf(type).empty() ? 0 : _saveData->SpendedTickets.ValueOr(KeyOf(type));
}

bool FreeTicketsManager::AddTicket(const MultiEnum& type, int amount, const std::string& reason) {
    if (KeyOf(type).empty()) return false;
    Increase(_saveData->Tickets[KeyOf(type)], amount);
    SetDirty(true);
    OnFreeTicketsChanged(type, amount, reason);
    return true;
}

bool FreeTicketsManager::TakeTicket(const MultiEnum& type, int amount, const std::string& reason) {
    // A pass here also means that the entry exists and that a positive amount cannot take it below
    // zero.
    if (!HasTicket(type, amount)) return false;
    _saveData->Tickets[KeyOf(type)] -= amount;
    Increase(_saveData->SpendedTickets[KeyOf(type)], amount);
    SetDirty(true);
    OnFreeTicketsChanged(type, amount, reason);
    return true;
}

void FreeTicketsManager::Load() {
    // Asked before Get, because the initial grant depends on whether the record existed
    // beforehand.
    const bool isFirstRun = !_saveManager.Contains<FreeTicketsSaveData>();
    _saveData = _saveManager.Get<FreeTicketsSaveData>();
    if (!isFirstRun) return;
    // AddTicket writes into _saveData, so that must be set by now. A type listed twice adds up: 2
    // and 3 give 5.
    for (const auto& tickets : _settings.InitialTickets) AddTicket(tickets.Type, tickets.Amount, "Initial");
    // The store is usually locked while loading; the record stays dirty for the first autosave.
    Save();
}

void FreeTicketsManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(FreeTicketsSaveData, "Fernhollow.General.FreeTickets.FreeTicketsSaveData") {
    type.Field("Tickets", &FreeTicketsSaveData::Tickets).Field("SpendedTickets", &FreeTicketsSaveData::SpendedTickets);
}

DESCRIBE(FreeTicketsManager) {}

}  // namespace Fernhollow
