/*
 * Turns a preset ID into pet and room item rewards. The candidates are catalogue items that fit a
 * slot type of a collected pet or an open slot of a hidden room. They are grouped by prestige, and
 * the preset's weighted odds decide how many draws are made and how high each may reach. A Draw
 * does its rolling in the constructor; the manager then tests it for emptiness, falls back to a
 * single item if needed, and reads the rewards out.
 */
#include "Core/Customizations/Rewards/CustomizationRandomRewardsManager.h"

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Customizations/Catalogue/CustomizationRandomPresetSettings.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

using PrestigeByItem = CustomizationRandomRewardsManager::PrestigeByItem;

// An item listed under several fitting slot types is entered once, with the prestige from the
// first of those entries.
template <class Entry>
PrestigeByItem ItemsFor(const OrderedSet<MultiEnum>& slotTypes, const std::vector<Entry>& catalogue) {
    PrestigeByItem items;
    for (const auto& [type, item] : catalogue) {
        if (slotTypes.Contains(type) && !items.Contains(item->ID)) items.Add(item->ID, item->Prestige);
    }
    return items;
}

// The fallback stands in when the weighted choice yields nothing.
int DrawOr(const std::vector<Weighted<int>>& odds, int fallback) {
    const auto* drawn = WeightedUtils::SelectRandomWeighted(odds);
    return drawn ? drawn->Value : fallback;
}

// The separator goes in only once there is text before it, so 1, 3 and 3 become "1;3;3".
std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : ";") + std::to_string(number);
    return text;
}

/// One draw from a preset, with the steps that led to it.
class Draw {
public:
    Draw(const CustomizationRandomPresetSettings& preset, PrestigeByItem roomItems, PrestigeByItem petItems)
        : _presetID(preset.ID), _roomItems(std::move(roomItems)), _petItems(std::move(petItems)) {
        // The grouping has to be complete before the draws below, because Aim searches it. It
        // reads the members, as the parameters have been moved from by now.
        for (const auto* items : {&_roomItems, &_petItems}) {
            for (const auto& [itemID, prestige] : *items) _itemsByPrestige[prestige].push_back(itemID);
        }
        _count = DrawOr(preset.WeightedItemsCount, 0);
        // Odds that yield nothing give a target of -1, for which Aim adds no result, so that draw
        // is simply lost.
        for (int i = 0; i < _count; ++i) Aim(DrawOr(preset.WeightedPrestigeMaxLevel, -1));
        // Each result is a key of the map, so its group exists and has at least one item. Items
        // are not removed once picked: choosing the same one twice raises its amount to 2.
        for (int prestige : _results) ++_amounts[RandomUtils::ChoiceRandom(_itemsByPrestige.At(prestige))];
    }

    bool IsEmpty() const { return _amounts.empty(); }

    // Ignores the preset's odds and takes one copy from the candidates of all prestiges together.
    // Without candidates the draw stays empty, and so do the rewards.
    void TakeAnyItem() {
        std::vector<std::string> all;
        for (const auto& [prestige, items] : _itemsByPrestige) all.insert(all.end(), items.begin(), items.end());
        if (!all.empty()) _amounts[RandomUtils::ChoiceRandom(all)] = 1;
    }

    QuestElements Rewards() const {
        QuestElements rewards;
        for (const auto& [itemID, amount] : _amounts) {
            // An ID that is in both maps becomes a pet reward, because only the pet map is asked.
            if (_petItems.Contains(itemID)) {
                rewards.push_back(New<PetCustomizationQuestElement>(itemID, amount));
            } else {
                rewards.push_back(New<RoomCustomizationQuestElement>(itemID, amount));
            }
        }
        return rewards;
    }

    /// Straight to the engine's console: a designer's listing, not a line of the game's log.
    void Explain() const {
        Console::Message(_presetID);
        List("Available Room Items", _roomItems);
        List("Available Pet Items", _petItems);
        Console::Message(fmt::format("Items count {}", _count));
        Console::Message("Target prestiges " + Joined(_targets));
        Console::Message("Result prestiges " + Joined(_results));
        for (const auto& [itemID, amount] : _amounts) {
            Console::Message(fmt::format("{} {} {}", _petItems.Contains(itemID) ? "Pet" : "Room", itemID, amount));
        }
    }

private:
    /// Settles for the highest prestige up to the target that any item has.
    void Aim(int target) {
        // Recorded even if nothing matches, so Explain may list more targets than results.
        _targets.push_back(target);
        // With items at prestiges 1 and 3, a target of 2 settles for 1, a target of 5 for 3, and a
        // target of 0 leaves best at -1 and adds nothing.
        int best = -1;
        for (const auto& [prestige, items] : _itemsByPrestige) {
            if (prestige <= target) best = std::max(best, prestige);
        }
        if (best >= 0) _results.push_back(best);
    }

    static void List(std::string_view heading, const PrestigeByItem& items) {
        Console::Message(heading);
        for (const auto& [itemID, prestige] : items)
            Console::Message(fmt::format("ID {} prestige {}", itemID, prestige));
    }

    std::string _presetID;
    PrestigeByItem _roomItems;
    PrestigeByItem _petItems;
    // A prestige gets a key only together with its first item, so no group is empty.
    OrderedMap<int, std::vector<std::string>> _itemsByPrestige;
    int _count = 0;
    std::vector<int> _targets;
    std::vector<int> _results;
    // Copies drawn of each item. An item has one entry however often it was picked, and so yields
    // one reward with that amount.
    OrderedMap<std::string, int> _amounts;
};

}  // namespace

CustomizationRandomRewardsManager::CustomizationRandomRewardsManager(AssetsManager& assetsManager,
                                                                     PetsCustomizationsManager& petsManager,
                                                                     SlotsManager& slotsManager)
    : _settings(assetsManager.RequireModuleSettings<CustomizationsSettings>()),
      _petsManager(petsManager),
      _slotsManager(slotsManager) {}

QuestElements CustomizationRandomRewardsManager::GetRewards(const std::string& presetID, bool debug) const {
    const auto* preset = _settings.FindPreset(presetID);
    // Unlike a draw that comes out empty, an unknown preset gets no substitute item.
    if (!preset) {
        Log::Error("Cant find random preset: " + presetID);
        return {};
    }
    // The candidates are gathered anew for each call, so pets collected and room levels gained
    // since the last one count.
    Draw draw(*preset, GetAvailableRoomItems(), GetAvailablePetItems());
    // Noted before the fallback fills the draw, so that the failed case is still explained below
    // without the debug flag.
    const bool failed = draw.IsEmpty();
    if (failed) {
        Log::Error("Cant find any item for CustomizationRandomReward, give random");
        draw.TakeAnyItem();
    }
    if (debug || failed) draw.Explain();
    return draw.Rewards();
}

PrestigeByItem CustomizationRandomRewardsManager::GetAvailablePetItems() const {
    OrderedSet<MultiEnum> slotTypes;
    for (const auto& pet : _petsManager.Datas()) {
        // The set merges the types that several pets share. With no pets it stays empty, and no
        // pet item can be drawn.
        for (const auto& slot : pet->Slots()) slotTypes.Add(slot->SlotType);
    }
    return ItemsFor(slotTypes, _settings.PetItems());
}

OrderedSet<MultiEnum> CustomizationRandomRewardsManager::GetAvailableRoomSlotTypes() const {
    OrderedSet<MultiEnum> slotTypes;
    for (const auto& room : _slotsManager.AllSlots()) {
        const auto* settings = _settings.FindRoom(room->ID());
        // Visible rooms add nothing here, nor do rooms without customization settings, whose slot
        // types could not be looked up.
        if (!room->Settings->Hidden || !settings) continue;
        // The room's level decides which types count, so levelling up a hidden room can widen the
        // choice of room items.
        for (const MultiEnum& type : settings->SlotTypesOpenAt(room->Level())) slotTypes.Add(type);
    }
    return slotTypes;
}

PrestigeByItem CustomizationRandomRewardsManager::GetAvailableRoomItems() const {
    return ItemsFor(GetAvailableRoomSlotTypes(), _settings.RoomItems());
}

DESCRIBE(CustomizationRandomRewardsManager) {}

}  // namespace Fernhollow
