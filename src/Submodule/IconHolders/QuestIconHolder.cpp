/*
 * Finds the picture of a quest element by testing its type and asking the source that belongs to
 * it: the table filled by AddIcons, the resource icon holder or the entity's model. The lookups
 * made here write the sprite even on failure, as null along with false.
 */
#include "Submodule/IconHolders/QuestIconHolder.h"

#include "Core/Customizations/Catalogue/CustomizationRandomPresetSettings.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Merge/Rewards/MergeCoverQuestElement.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/IGameResourceIconHolder.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/IconHolders/IconHolderCases.h"

namespace Fernhollow {

namespace {

// A missing model and a model without an icon give the same answer.
bool TryGetModelIcon(const EntityModel* model, Sprite*& sprite) {
    sprite = model ? model->icon.Get() : nullptr;
    return sprite != nullptr;
}

}  // namespace

// The first matching type answers, so a class derived from one of these must be tested before its
// base.
bool QuestIconHolder::TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const {
    if (!element) return IconHolderCases::Unhandled::NullSprite(sprite);
    if (const auto* item = element->As<ItemCustomizationQuestElement>()) return TryGetListedIcon(item->itemID, sprite);
    if (const auto* surprise = element->As<RandomCustomizationQuestElement>()) {
        return TryGetListedIcon(surprise->presetID, sprite);
    }
    if (const auto* resource = element->As<ResourceQuestElement>()) {
        return _resourceIconHolder.TryGetIconByResourceType(resource->type, sprite);
    }
    if (const auto* cover = element->As<MergeCoverQuestElement>()) return TryGetModelIcon(cover->coverModel, sprite);
    if (const auto* item = element->As<MergeItemQuestElement>()) return TryGetModelIcon(item->entityModel, sprite);
    return IconHolderCases::Unhandled::UnsupportedTypeIcon(*element, sprite);
}

// Items and presets share one table, so their IDs must differ: for an equal ID the later entry
// wins, presets last. A second catalogue adds to the first and replaces the pictures of IDs they
// share.
void QuestIconHolder::AddIcons(const CustomizationsSettings& catalogue) {
    for (const auto& [type, item] : catalogue.PetItems()) _sprites[item->ID] = item->Icon;
    for (const auto& [type, item] : catalogue.RoomItems()) _sprites[item->ID] = item->Icon;
    for (const auto& preset : catalogue.RandomPresets) _sprites[preset->ID] = preset->Icon;
}

// An unknown ID and a listed one without a picture both give null and false.
bool QuestIconHolder::TryGetListedIcon(const std::string& id, Sprite*& sprite) const {
    sprite = _sprites.ValueOr(id);
    return sprite != nullptr;
}

DESCRIBE(QuestIconHolder) {}

}  // namespace Fernhollow
