/*
 * Grants resources and merge items in amounts typed into text fields. On start the two type
 * dropdowns are filled from reflected enums, while the item dropdown is filled only once the merge
 * item group is picked. The add handlers then turn the selected indices back into an enum value or
 * an entity name. That makes the order of the options part of the logic.
 */
#include "Game/DebugCheats/Tabs/ResourcesTab.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Reflection/WholeNumber.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/Exchange/ExchangeManager.h"

namespace Fernhollow {

namespace {

constexpr int MergeItemGroup = static_cast<int>(ResourcesTab::ResourceItemType::MergeItem);

// Throws on text that doesn't parse, so callers read the amount before they grant anything.
int NumberIn(const TextField& field) {
    if (const auto number = TryParseInt(field.Text())) return *number;
    throw std::invalid_argument("'" + field.Text() + "' is not a whole number");
}

// Adds the names in the order of the enum's description. An option's index therefore equals its
// enum value only if that description starts at 0 and has no gaps.
template <class Enum>
void OfferValuesOf(Dropdown& dropdown) {
    for (const auto& enumerator : TypeOf<Enum>().details.enumerators) dropdown.AddOption(enumerator.name);
}

}  // namespace

void ResourcesTab::Construct(GameResourcesManager& gameResourcesManager, ExchangeManager& exchangeManager) {
    _gameResourcesManager = gameResourcesManager;
    _exchangeManager = exchangeManager;
}

void ResourcesTab::AddResources() {
    // Casts the selected index straight to the enum, relying on the order described above.
    const auto type = static_cast<GameResourceType>(resourceTypeDropDown->GetValue());
    _gameResourcesManager->AddResource(type, NumberIn(*valueInputField), "DebugPanel");
}

void ResourcesTab::AddItem() {
    const int count = NumberIn(*itemsCountInputField);
    // The item list stays empty until the merge item group has been chosen, or if no item
    // qualifies; indexing it then would throw.
    if (itemGroupTypeDropDown->GetValue() != MergeItemGroup || itemTypeDropDown->Options().empty()) return;
    EntityModel& model = *EntityModel::ByName().At(itemTypeDropDown->Options().at(itemTypeDropDown->GetValue()));
    _exchangeManager->TryGiveResource(*New<MergeItemQuestElement>(model, count), "cheat");
}

void ResourcesTab::OnItemGroupChanged(int type) {
    if (type != MergeItemGroup) return;
    itemTypeDropDown->ClearOptions();
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        for (const auto& item : chain->items) {
            // Items without base merge settings are left out. The asset name is the key by which
            // AddItem finds the model.
            if (item->GetSettings<MergeItemBaseSettings>()) itemTypeDropDown->AddOption(item->AssetName);
        }
    }
}

void ResourcesTab::WhenStarted() {
    addResourcesButton->OnClick.Add(this, &ResourcesTab::AddResources);
    addItemsButton->OnClick.Add(this, &ResourcesTab::AddItem);
    OfferValuesOf<GameResourceType>(*resourceTypeDropDown);
    OfferValuesOf<ResourceItemType>(*itemGroupTypeDropDown);
    itemGroupTypeDropDown->OnValueChanged.Add(this, &ResourcesTab::OnItemGroupChanged);
    valueInputField->SetText("1");
    itemsCountInputField->SetText("1");
}

DESCRIBE(ResourcesTab::ResourceItemType) {
    using enum ResourcesTab::ResourceItemType;
    // Keep this order: MergeItem must be option 1 to match MergeItemGroup.
    type.Value("None", None).Value("MergeItem", MergeItem);
}

DESCRIBE(ResourcesTab) {
    type.Field("resourceTypeDropDown", &ResourcesTab::resourceTypeDropDown)
        .Field("valueInputField", &ResourcesTab::valueInputField)
        .Field("addResourcesButton", &ResourcesTab::addResourcesButton)
        .Field("itemGroupTypeDropDown", &ResourcesTab::itemGroupTypeDropDown)
        .Field("itemTypeDropDown", &ResourcesTab::itemTypeDropDown)
        .Field("itemsCountInputField", &ResourcesTab::itemsCountInputField)
        .Field("addItemsButton", &ResourcesTab::addItemsButton);
}

}  // namespace Fernhollow
