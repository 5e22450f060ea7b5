/*
 * Moves amounts in and out of the balances, which live in the logic objects of the settings, and
 * keeps the quest elements that wait on them up to date. Quest payments go through Take or Give,
 * which check one element and then call AddResource; the list versions first add up the amounts
 * per type. A change raised by a logic object leads to RefreshRequirements, which marks the entity
 * dirty and recounts. The save record is only a copy, read in Load and refilled in Save, so Load
 * must come first.
 */
#include "General/GameResources/GameResourcesManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "General/GameResources/GameResourcesSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

// A reference cast throws std::bad_cast for an element of another class instead of giving null.
ResourceQuestElement& AsResource(QuestElement& element) {
    return dynamic_cast<ResourceQuestElement&>(element);
}

}  // namespace

GameResourcesManager::GameResourcesManager(AssetsManager& assetsManager, SaveManager& saveManager)
    : _saveManager(saveManager), _settings(assetsManager.RequireModuleSettings<GameResourcesSettings>()) {
    for (const auto& [type, logic] : _settings.resources) {
        // The resource's own event also covers changes that bypass AddResource, such as
        // regeneration.
        logic->OnResourceChanged.Add(this, &GameResourcesManager::RefreshRequirements);
    }
}

GameResourceLogic* GameResourcesManager::GetResource(GameResourceType type) const {
    if (type == GameResourceType::None) return nullptr;
    if (const auto* logic = _settings.resources.Find(type)) return *logic;
    throw std::out_of_range("The settings have no resource " + NameOf(type));
}

int GameResourcesManager::AmountOrZero(GameResourceType type) const {
    const auto* logic = _settings.resources.Find(type);
    return logic ? (*logic)->Amount() : 0;
}

bool GameResourcesManager::AddResource(GameResourceType type, int amount, const std::string& reason) {
    GameResourceLogic* logic = GetResource(type);
    // Only payments are checked against the balance: with 5 held, -7 would leave -2 and is
    // refused, while -5 leaves 0 and passes.
    if (!logic || (amount < 0 && SaturatingAdd(logic->Amount(), amount) < 0)) return false;
    logic->Add(amount);
    // Raised after the balance has changed, so listeners read the new amount.
    OnResourceChanged(type, amount, reason);
    return true;
}

void GameResourcesManager::RefreshRequirements() {
    SetDirty(true);
    // Works on a copy of the list, since a new count may lead a listener to add or remove
    // requirements during the loop.
    for (const auto& element : Snapshot(_requirements)) Count(*element);
}

void GameResourcesManager::Count(ResourceQuestElement& element) const {
    const GameResourceLogic* logic = GetResource(element.type);
    // None has no balance, so its element is given its own amount as available and counts as
    // covered.
    element.SetAvailableAmount(logic ? logic->Amount() : element.amount);
}

const Type& GameResourcesManager::ElementType() const {
    return TypeOf<ResourceQuestElement>();
}

void GameResourcesManager::AddRequirement(QuestElement& element, Quest&) {
    ResourceQuestElement& required = AsResource(element);
    // An unknown type fails here, rather than in every refresh from now on.
    GetResource(required.type);
    _requirements.emplace_back(required);
    RefreshRequirements();
}

void GameResourcesManager::RemoveRequirement(QuestElement& element) {
    // Matched by address and removed once, so an element added twice needs two removals.
    RemoveFirst(_requirements, &AsResource(element));
    RefreshRequirements();
}

bool GameResourcesManager::CanTakeResource(QuestElement& element) {
    // The check has a side effect: it writes the current balance into the element before asking
    // it.
    Count(AsResource(element));
    return element.CanBeClaimed();
}

bool GameResourcesManager::CanGiveResource(QuestElement& element) {
    const GameResourceLogic* logic = GetResource(AsResource(element).type);
    return !logic || logic->FreeCapacity() >= element.amount;
}

bool GameResourcesManager::CanTakeResources(const QuestElements& elements) {
    return std::ranges::all_of(elements, [&](const auto& element) { return CanTakeResource(*element); }) &&
           TotalsWithin(elements, &GameResourceLogic::Amount);
}

bool GameResourcesManager::CanGiveResources(const QuestElements& elements) {
    return TotalsWithin(elements, &GameResourceLogic::FreeCapacity);
}

bool GameResourcesManager::TotalsWithin(const QuestElements& elements, int (GameResourceLogic::*limit)() const) const {
    return std::ranges::all_of(elements, [&](const auto& element) {
        const GameResourceType type = AsResource(*element).type;
        // Summed in 64 bits, as two amounts of 2,000,000,000 exceed an int. With a limit of 100,
        // two elements of 60 each fit alone but total 120 and fail.
        int64_t total = 0;
        for (const auto& other : elements) {
            if (AsResource(*other).type == type) total += other->amount;
        }
        const GameResourceLogic* logic = GetResource(type);
        return !logic || total <= (logic->*limit)();
    });
}

bool GameResourcesManager::Take(QuestElement& element, const std::string& reason) {
    const GameResourceType type = AsResource(element).type;
    // A price of None costs nothing; without this line AddResource would refuse it.
    if (type == GameResourceType::None) return true;
    // Negated as a double, because negating the lowest int would overflow.
    return CanTakeResource(element) && AddResource(type, TruncateToInt(-static_cast<double>(element.amount)), reason);
}

bool GameResourcesManager::Give(QuestElement& element, const std::string& reason) {
    const GameResourceType type = AsResource(element).type;
    if (type == GameResourceType::None) return true;
    return CanGiveResource(element) && AddResource(type, element.amount, reason);
}

bool GameResourcesManager::TakeResource(QuestElement& element, const std::string& reason) {
    if (!Take(element, reason)) return false;
    RefreshRequirements();
    return true;
}

bool GameResourcesManager::GiveResource(QuestElement& element, const std::string& reason) {
    if (!Give(element, reason)) return false;
    RefreshRequirements();
    return true;
}

bool GameResourcesManager::TakeResources(const QuestElements& elements, const std::string& reason) {
    return TotalsWithin(elements, &GameResourceLogic::Amount) &&
           std::ranges::all_of(elements, [&](const auto& element) { return Take(*element, reason); });
}

bool GameResourcesManager::GiveResources(const QuestElements& elements, const std::string& reason) {
    // The totals are checked before the first grant. The copy keeps the loop undisturbed if a
    // listener to a grant alters the list.
    return CanGiveResources(elements) &&
           std::ranges::all_of(Snapshot(elements), [&](const auto& element) { return Give(*element, reason); });
}

void GameResourcesManager::Load() {
    _saveData = _saveManager.Get<GameResourcesSaveData>();
    // A type with no saved entry passes null, which AccumulatedResource answers with its
    // startCount.
    for (const auto& [type, logic] : _settings.resources) logic->LoadFrom(_saveData->resourceSaves.ValueOr(type));
    // Not every load notifies, and the quests may have been restored first.
    RefreshRequirements();
}

void GameResourcesManager::Save() {
    // The balances change only in the logic objects, so the record is stale until it is refilled
    // here.
    for (const auto& [type, logic] : _settings.resources) _saveData->resourceSaves[type] = logic->SaveTo();
    _saveManager.Set(*_saveData);
}

DESCRIBE(GameResourcesSaveData, "Fernhollow.General.GameResources.GameResourcesSaveData") {
    type.Field("resourceSaves", &GameResourcesSaveData::resourceSaves);
}

DESCRIBE(GameResourcesManager) {}

}  // namespace Fernhollow
