/*
 * Turns the album's configured rows into plain lists of items and registers the settings' fields
 * for reflection. A section asks its rows for their items through the shared interface, so it need
 * not know which kind of row it holds.
 */
#include "Game/Collections/CollectionsSettings.h"

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

std::vector<ICollectionSettings::Item> MergeChainCollectionSettings::Items() const {
    std::vector<Item> items;
    for (const auto& model : Chain->items) items.push_back({model->ID, model->icon});
    return items;
}

// Fake rows contribute blank IDs: one with ItemsCount 3 adds three empty strings, so the result
// may hold duplicates.
std::vector<std::string> CollectionSectionSettings::ItemIDs() const {
    std::vector<std::string> ids;
    for (const auto& collection : Collections) {
        for (const auto& item : collection->Items()) ids.push_back(item.ID);
    }
    return ids;
}

DESCRIBE(MergeChainCollectionSettings) {
    type.Field("OverrideName", &MergeChainCollectionSettings::OverrideName)
        .Field("Chain", &MergeChainCollectionSettings::Chain);
}

DESCRIBE(FakeCollectionSettings) {
    type.Field("ItemsCount", &FakeCollectionSettings::ItemsCount);
}

DESCRIBE(CollectionSectionSettings) {
    type.Field("Name", &CollectionSectionSettings::Name)
        .Field("Icon", &CollectionSectionSettings::Icon)
        .Field("Collections", &CollectionSectionSettings::Collections);
}

DESCRIBE(CollectionsSettings, "Fernhollow.Game.Collections.CollectionsSettings") {
    type.Field("ItemReward", &CollectionsSettings::ItemReward).Field("Sections", &CollectionsSettings::Sections);
}

}  // namespace Fernhollow
