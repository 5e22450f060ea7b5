/*
 * Works out the label of a notification badge from the items whose prestige has not been
 * collected. Initialize sets what to watch, and Value adds up the matches of all targets and turns
 * the sum into a label. While subscribed, the badge recomputes when a room or pet item is given or
 * when prestige changes. Construct has to come first, since both counting and subscribing use the
 * managers.
 */
#include "Submodule/PetViews/Slots/CustomizationItemButtonBadge.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Prestige/PrestigeManager.h"

namespace Fernhollow {

using enum TrackingTargetDefinition::TrackingType;

void CustomizationItemButtonBadge::Construct(PrestigeManager& prestigeManager, RoomsCustomizationsManager& rooms,
                                             PetsCustomizationsManager& pets) {
    _prestigeManager = prestigeManager;
    _rooms = rooms;
    _pets = pets;
}

// Replaces the whole list of targets and does not add to the earlier one.
void CustomizationItemButtonBadge::Initialize(LabelType labelType, std::vector<TrackingTargetDefinition> targets) {
    _labelType = labelType;
    _targets = std::move(targets);
    // One that is switched off looks again when it is next enabled.
    if (IsActiveAndEnabled()) UpdateValue();
}

std::string CustomizationItemButtonBadge::Value() const {
    size_t found = 0;
    // Targets are summed independently, so an item matched by two of them counts twice. Targets
    // that find 2 and 3 items give "5" with COUNT and "!" with DEFAULT.
    for (const TrackingTargetDefinition& target : _targets) found += CountFor(target);
    // Tested before the label type, so that COUNT never shows a zero.
    if (found == 0) return "";
    if (_labelType == LabelType::COUNT) return std::to_string(found);
    return _labelType == LabelType::EMPTY ? " " : "!";
}

// Listens to both rooms and pets whatever the targets are, so Initialize can change the targets
// without subscribing anew.
void CustomizationItemButtonBadge::Subscribe() {
    _rooms->ItemGiven.Add(this, &CustomizationItemButtonBadge::UpdateValue);
    _pets->ItemGiven.Add(this, &CustomizationItemButtonBadge::UpdateValue);
    _prestigeManager->OnPrestigeChange.Add(this, &CustomizationItemButtonBadge::UpdateValue);
}

void CustomizationItemButtonBadge::UnSubscribe() {
    // Before Construct there is no manager, and so no subscription to remove.
    if (!_prestigeManager) return;
    _rooms->ItemGiven.RemoveAll(this);
    _pets->ItemGiven.RemoveAll(this);
    _prestigeManager->OnPrestigeChange.RemoveAll(this);
}

size_t CustomizationItemButtonBadge::CountFor(const TrackingTargetDefinition& target) const {
    // The type only chooses which query to ask. The item type and handler are passed on as they
    // are, set or not.
    const CustomizationItems items =
        target.Type == PET ? _prestigeManager->GetPetItemsWithNotCollectedPrestige(target.ItemType, target.HandlerId)
                           : _prestigeManager->GetRoomItemsWithNotCollectedPrestige(target.ItemType, target.HandlerId);
    const bool hasTheOne =
        std::ranges::any_of(items, [&](const auto& item) { return item->ID == target.ConcreteItemId; });
    return hasTheOne ? 1 : items.size();
}

void CustomizationItemButtonBadgeMapInit::WhenWoken() {
    // A target covers either rooms or pets, so watching both takes two of them.
    _badge->Initialize(CustomizationItemButtonBadge::LabelType::DEFAULT, {{.Type = ROOM}, {.Type = PET}});
}

DESCRIBE(CustomizationItemButtonBadge) {}

DESCRIBE(CustomizationItemButtonBadgeMapInit) {
    type.Field("_badge", &CustomizationItemButtonBadgeMapInit::_badge);
}

}  // namespace Fernhollow
