/*
 * Gathers the items of the whole catalogue and finds pets, rooms and presets by ID. Both jobs are
 * done by templates shared between the kinds of entry. Nothing is cached: the lists are built, and
 * the searches run from the start, on each call.
 */
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"

#include "Core/Customizations/Catalogue/CustomizationRandomPresetSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

namespace {

template <class Owner>
auto ItemsOfAll(const std::vector<Ref<Owner>>& owners) {
    // The decltype is never evaluated, so front() does no harm on an empty list, which gives an
    // empty result.
    decltype(owners.front()->Items()) all;
    for (const auto& owner : owners) std::ranges::copy(owner->Items(), std::back_inserter(all));
    return all;
}

template <class T>
T* FindByID(const std::vector<Ref<T>>& list, const std::string& id) {
    for (const auto& entry : list) {
        // Binding to a string first lets one template compare IDs that are an IDBinding, as those
        // of pets and rooms are, with plain text.
        const std::string& entryID = entry->ID;
        if (entryID == id) return entry;
    }
    return nullptr;
}

}  // namespace

std::vector<PetItem> CustomizationsSettings::PetItems() const {
    return ItemsOfAll(PetsCustomizations);
}

std::vector<RoomItem> CustomizationsSettings::RoomItems() const {
    return ItemsOfAll(RoomsCustomizations);
}

PetCustomizationSettings* CustomizationsSettings::FindPet(const std::string& petID) const {
    return FindByID(PetsCustomizations, petID);
}

RoomCustomizationSettings* CustomizationsSettings::FindRoom(const std::string& roomID) const {
    return FindByID(RoomsCustomizations, roomID);
}

CustomizationRandomPresetSettings* CustomizationsSettings::FindPreset(const std::string& presetID) const {
    return FindByID(RandomPresets, presetID);
}

DESCRIBE(CustomizationsSettings, "Fernhollow.Core.Customizations.CustomizationsSettings") {
    using S = CustomizationsSettings;
    type.Field("PetsCustomizations", &S::PetsCustomizations)
        .Field("RoomsCustomizations", &S::RoomsCustomizations)
        .Field("RarityBorderByPrestige", &S::RarityBorderByPrestige)
        .Field("RandomPresets", &S::RandomPresets);
}

}  // namespace Fernhollow
