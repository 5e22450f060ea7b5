/*
 * Fills the item window from either a board item or a bare item model. SetData reduces both to the
 * model, writes the icon, level and description, and then picks the sections by the kind of item
 * or of its chain; Show passes data to all five sections at once. ShowBoardItem is a separate path
 * that offers the sale and the skipping of a recharge, for the selected board item alone.
 * Construct has to run before SetData, which reads the screen model and the managers.
 */
#include "Game/ChainInfo/MergeInfoWindowController.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/ResourcesUI/Prices/PriceIconLabel.h"
#include "Submodule/MergePanels/Item/ItemInfoPanel.h"
#include "Submodule/MergePanels/Item/SellDeleteButtonsSwitcher.h"
#include "Submodule/MergeView/Input/SelectedItemControllerBase.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/Localize/LocalizedText.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

void MergeInfoWindowController::Construct(GameResourcesManager& resourcesManager, MergeScreenModel& screenModel,
                                          MechanicsStatusesManager& mechanicsStatusesManager) {
    _resourcesManager = resourcesManager;
    _screenModel = screenModel;
    _mechanicsStatusesManager = mechanicsStatusesManager;
}

void MergeInfoWindowController::WhenWoken() {
    // No container above binds the window, so the buttons of the sale are wired here.
    if (_sellOrRemove) _sellOrRemove->Init();
}

void MergeInfoWindowController::SetData(IModel* item) {
    // The model is enough for the texts and most sections, but the item itself is kept as well,
    // since the generator and resource sections are given it in the form it came.
    const auto* instance = Cast<EntityInstance>(item);
    EntityModel* model = instance ? instance->model.Get() : Cast<EntityModel>(item);
    const auto* settings = model ? model->GetSettings<MergeItemBaseSettings>() : nullptr;
    // The chain decides the sections below, so an item without one changes nothing in the window.
    if (!settings || !settings->chain) return;

    _icon->SetSprite(model->icon);
    _level->SetText(fmt::format("Level {0}", settings->itemLevel));
    _description->SetTerm(model->descTerm);
    EntityInstance* selected = _screenModel->selectedItem.Get();
    // Only the selected instance counts, because the sale buttons are set from the screen model
    // and not from this item. For another item they would speak of the selected one.
    ShowBoardItem(instance && instance == selected ? selected : nullptr);

    const bool isCollectable = model->GetSettings<MergeItemCollectableSettings>() != nullptr;
    // Being collectable outranks the chain: a collectable item in a DEFAULT chain still gets the
    // resource section.
    const MultiEnum& type = isCollectable ? MergeChainType::RESOURCE : settings->chain->ChainType();
    if (type == MergeChainType::DEFAULT) {
        Show(*model, {.chain = model, .source = model});
    } else if (type == MergeChainType::GENERATOR || type == MergeChainType::CONTAINER) {
        // The generator's section reads a dropper's list as well as a generator's, and from the model alone, so a
        // chest tells what it gives wherever its window is opened.
        Show(*model, {.source = model, .generator = item});
    } else if (type == MergeChainType::RESOURCE) {
        Show(*model, {.resource = item});
    } else if (type == MergeChainType::BOOSTER) {
        Show(*model, {.booster = model});
    }
}

void MergeInfoWindowController::Show(const EntityModel& model, const Sections& sections) {
    const auto* collectable = model.GetSettings<MergeItemCollectableSettings>();
    const GameResourceLogic* resource = collectable ? _resourcesManager->GetResource(collectable->type) : nullptr;
    // A collectable item is titled by the resource it gives. The item's own name serves for the
    // others, and also when the manager has no resource of that type.
    _caption->SetTerm(resource ? Term(resource->name) : model.nameTerm);

    // Sections left out of the caller's braces are called too, with their default value. After a
    // generator, an item of a DEFAULT chain thus reaches the generator's section as well, which is
    // told that it has nothing to show.
    _defaultController->SetData(sections.chain);
    _srcController->SetData(sections.source);
    _generatorController->SetData(sections.generator);
    _resourceController->SetData(sections.resource);
    _boosterChainController->SetData(sections.booster);
}

void MergeInfoWindowController::ShowBoardItem(EntityInstance* item) {
    if (!_boardItem) return;
    // This is worked out before the skip is considered, because OffersSale also switches the sale
    // buttons on or off, and that is needed even when the panel opens for the skip alone. Without
    // an item it is not run at all.
    const bool offersSale = item && OffersSale();
    if (!item || !(offersSale || CanSkipRecharge(*item))) return _boardItem->Hide();
    _boardItem->Show(*item);
    if (offersSale) ShowSellPrice(*item);
    // The skip control gets the item whichever reason opened the panel, so it does not stay with
    // an earlier one.
    if (_generatorSkip) _generatorSkip->SetSelectedItem(item);
}

bool MergeInfoWindowController::OffersSale() {
    if (!_sellOrRemove) return false;
    // Selling opens with a level, as it does in the panel.
    const bool isOpen = _mechanicsStatusesManager->GetMechanicStatus("MergeSellItem") != EMechanicStatus::Closed;
    _sellOrRemove->GetObject().SetActive(isOpen);
    if (!isOpen) return false;
    // The model goes in before the buttons are read, so that their state belongs to the item now
    // selected. One active button, for selling or for deleting, is enough for an offer.
    _sellOrRemove->SetModel(_screenModel.Get());
    const bool offersSale = _sellOrRemove->sellButton->ActiveSelf() || _sellOrRemove->deleteButton->ActiveSelf();
    // An empty place would keep the skip beside it, away from the row's edge.
    _sellOrRemove->GetObject().SetActive(offersSale);
    return offersSale;
}

void MergeInfoWindowController::ShowSellPrice(const EntityInstance& item) {
    const auto* settings = item.model->GetSettings<MergeItemBaseSettings>();
    const auto* price = settings ? Cast<ResourceQuestElement>(settings->sellPrice) : nullptr;
    // The label can only show a price in a resource; with another kind of price, or none, it is
    // left alone.
    if (price && _sellPrice) _sellPrice->Set(*price);
}

bool MergeInfoWindowController::CanSkipRecharge(const EntityInstance& item) {
    const auto* recharge = item.GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
    // The timer may be absent, so it is tested before it is asked. Both a running timer and an
    // Amount of 0 are needed: with 1 left the answer is false, although the timer is active.
    return recharge && recharge->cooldown && recharge->cooldown->IsActive() && recharge->Spawner->Amount == 0;
}

DESCRIBE(MergeInfoWindowController) {
    using Self = MergeInfoWindowController;
    // The last four fields are tested before use and may stay unset. The caption, level, icon,
    // description and five sections are used without a test, so they have to be set.
    type.Field("_caption", &Self::_caption)
        .Field("_level", &Self::_level)
        .Field("_icon", &Self::_icon)
        .Field("_description", &Self::_description)
        .Field("_defaultController", &Self::_defaultController)
        .Field("_srcController", &Self::_srcController)
        .Field("_generatorController", &Self::_generatorController)
        .Field("_resourceController", &Self::_resourceController)
        .Field("_boosterChainController", &Self::_boosterChainController)
        .Field("_boardItem", &Self::_boardItem)
        .Field("_generatorSkip", &Self::_generatorSkip)
        .Field("_sellOrRemove", &Self::_sellOrRemove)
        .Field("_sellPrice", &Self::_sellPrice);
}

}  // namespace Fernhollow
