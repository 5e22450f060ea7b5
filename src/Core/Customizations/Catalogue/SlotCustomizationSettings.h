#pragma once

#include "Core/Customizations/Catalogue/ItemSettings.h"

namespace Fernhollow {

/// A place for one item. Its type is unique within its pet or room, and is the key of what is equipped there.
class SlotCustomizationSettings : public virtual Object {
public:
    MultiEnum SlotType;
};

class PetSlotCustomizationSettings final : public SlotCustomizationSettings {
public:
    std::vector<Ref<PetItemSettings>> Items;

    std::vector<std::string> EmptySlotSkins() const { return {_emptySlotSkins.begin(), _emptySlotSkins.end()}; }

private:
    friend Description<PetSlotCustomizationSettings>;

    std::vector<PetSkinBinding> _emptySlotSkins;
};

class RoomSlotCustomizationSettings final : public SlotCustomizationSettings {
public:
    int UnlockLevel = 0;
    ReferencedAsset<SceneObject> EmptySlotTemplateRef;
    ReferencedAsset<SceneObject> LockedSlotTemplateRef;
    std::vector<Ref<RoomItemSettings>> Items;

    bool IsOpenAt(int roomLevel) const { return roomLevel >= UnlockLevel; }
};

/// The items of all the slots, in order.
template <class Entry, class Slots>
std::vector<Entry> EntriesOf(const Slots& slots) {
    std::vector<Entry> entries;
    for (const auto& slot : slots) {
        for (const auto& item : slot->Items) entries.push_back({slot->SlotType, item});
    }
    return entries;
}

template <class Item>
std::vector<IIDKeeper*> KeepersOf(const std::vector<CatalogueEntry<Item>>& entries) {
    std::vector<IIDKeeper*> keepers;
    keepers.reserve(entries.size());
    for (const auto& entry : entries) keepers.push_back(entry.Settings);
    return keepers;
}

}  // namespace Fernhollow
