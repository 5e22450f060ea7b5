/*
 * Finds the generators or droppers that can make the shown item and displays one of them as a
 * single icon instead of a grid. GetSecondContentItems gathers the sources in order of preference,
 * and SetupSecondContent takes the first. It also looks up a further generator for that source's
 * chain and keeps its ID, which HandleInfoClick later uses to fill the info view.
 */
#include "Game/ChainInfo/Sections/MergeSourceChainController.h"

#include <algorithm>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/ChainInfo/MergeAdditionalGeneratorInfoView.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/Brook.Quests/QuestHelper.h"
#include "Submodule/MergeInventory/InventoryModel.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

namespace {

// Searches the registered models one by one and gives null for an unknown ID, so callers must test
// the result.
EntityModel* FindModel(const std::string& id) {
    const auto& all = EntityModel::Objects();
    const auto found = std::ranges::find_if(all, [&](const EntityModel* model) { return model->ID == id; });
    return found == all.end() ? nullptr : *found;
}

bool IsSource(const EntityModel& model) {
    return model.GetSettings<MergeItemSpawnerBaseSettings>() || model.GetSettings<MergeItemDropperBaseSettings>();
}

bool Makes(const EntityModel& source, const MergeItemBaseSettings& item) {
    const auto* spawner = source.GetSettings<MergeItemSpawnerBaseSettings>();
    const auto* dropper = source.GetSettings<MergeItemDropperBaseSettings>();
    // The chain and the level must both match: a source that makes only level 1 of a chain is no
    // source for its level 3.
    return (spawner && spawner->HasChainItem(*item.chain, item.itemLevel)) ||
           (dropper && dropper->HasChainItem(*item.chain, item.itemLevel));
}

}  // namespace

void MergeSourceChainController::WhenWoken() {
    InfoButton->OnClick.Add(this, &MergeSourceChainController::HandleInfoClick);
}

MergeChainControllerBase::Models MergeSourceChainController::GetSecondContentItems() const {
    if (!_mergeItemBaseSettings) return {};
    Models sources = OwnedOf(Candidates());
    const auto* knownIDs = _questHelper->GeneratorSourceItems.Find(_mergeItemBaseSettings->chain->ID);
    // Owned sources win. The quest helper's list for this chain is used only when the player owns
    // none, and it keeps its own order.
    if (!sources.empty() || !knownIDs) return sources;

    for (const std::string& id : *knownIDs) {
        if (EntityModel* model = FindModel(id)) sources.emplace_back(model);
    }
    return sources;
}

MergeChainControllerBase::Models MergeSourceChainController::Candidates() const {
    Models candidates;
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        const auto* kind = chain->GetSettings<MergeChainTypeSettings>();
        // Only generator chains marked for display count, so a source in a chain of another kind
        // is passed over even if it makes the item.
        if (!kind || !kind->ShowInSources || kind->MergeChainType != MergeChainType::GENERATOR) continue;
        for (const auto& model : chain->items) {
            if (Makes(*model, *_mergeItemBaseSettings) && !Contains(candidates, model)) candidates.push_back(model);
        }
    }
    return candidates;
}

MergeChainControllerBase::Models MergeSourceChainController::OwnedOf(Models models) const {
    // This is a copy, so adding the board's and the bag's items leaves the rewards queue itself
    // unchanged.
    Models owned = _rewardsQueue->items;
    for (const auto& item : _mergeCoreManager->AvailableItems) owned.push_back(item->model);
    for (const EntityInstance* item : _inventoryModel->StoredItems()) owned.push_back(item->model);

    std::erase_if(models, [&](const auto& model) { return !Contains(owned, model); });
    // Levels 2, 5, 3 become 5, 3, 2, which lets callers take the front as the best one. Equal
    // levels keep their order.
    std::ranges::stable_sort(models, std::greater(),
                             [](const auto& model) { return MergeItemBaseSettings::Of(*model).itemLevel; });
    return models;
}

void MergeSourceChainController::SetupSecondContent(const Models& sources) {
    // The empty list makes the base class hide the second container, if there is one, and spawn no
    // cells, since the source is shown by Icon.
    MergeChainControllerBase::SetupSecondContent({});
    // Closes the info view, which may still be showing icons for the previous item.
    InfoView->HandleCloseClick();
    if (sources.empty()) return _content->SetActive(false);

    Icon->SetSprite(sources.front()->icon);
    // The lookup goes by the source's chain, not the shown item's. No result becomes an empty ID,
    // which hides the button below.
    _additionalGeneratorID =
        _questHelper->AdditionalGeneratorID(MergeItemBaseSettings::Of(*sources.front()).chain->ID).value_or("");
    InfoButton->GetObject().SetActive(!_additionalGeneratorID.empty());
}

void MergeSourceChainController::HandleInfoClick() {
    EntityModel* additional = _additionalGeneratorID.empty() ? nullptr : FindModel(_additionalGeneratorID);
    if (!additional) return;

    Models owned = OwnedOf(MergeItemBaseSettings::Of(*additional).chain->items);
    // Lower levels of a generator's chain may make nothing themselves, so owned ones without
    // spawner or dropper settings are dropped. The order by level survives, and the front is the
    // best that works.
    std::erase_if(owned, [](const auto& model) { return !IsSource(*model); });
    // When the player owns no working one, the icon of the generator named by the ID stands in.
    InfoView->ShowWithIcons(owned.empty() ? additional->icon : owned.front()->icon, Icon->GetSprite(),
                            _mergeItemModel->icon);
}

DESCRIBE(MergeSourceChainController) {
    using Self = MergeSourceChainController;
    type.Inject(&Self::_mergeCoreManager)
        .Inject(&Self::_rewardsQueue)
        .Inject(&Self::_inventoryModel)
        .Inject(&Self::_questHelper);
    type.Field("Icon", &Self::Icon).Field("InfoButton", &Self::InfoButton).Field("InfoView", &Self::InfoView);
}

}  // namespace Fernhollow
