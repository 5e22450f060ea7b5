/*
 * Presents the selected board item: its name, description, countdown and the buttons that suit its
 * state. Selections, sales, item events and finished timers lead to UpdateInfo, which drops the
 * old behaviours and timer, derives one InfoState, hooks up the timer of that state and redraws.
 * The later steps trust the state to tell which behaviour is set, so state and behaviours must
 * change together. Clicks are passed to the screen model, which carries them out.
 */
#include "Submodule/MergePanels/Item/MergeitemInfoPanel.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/Timers/GlobalTimersManager.h"

namespace Fernhollow {

using enum MergeitemInfoPanel::InfoState;

void MergeitemInfoPanel::Construct(MergeScreenModel& screenModel, IQuestIconHolder& iconHolder,
                                   GlobalTimersManager& globalTimersManager,
                                   MechanicsStatusesManager& mechanicsStatusesManager) {
    _screenModel = screenModel;
    _iconHolder = iconHolder;
    _globalTimersManager = globalTimersManager;
    _mechanicsStatusesManager = mechanicsStatusesManager;

    // The selling service has been listening since the boot, so it acts before the panel looks.
    screenModel.OnCellSelected.Add(this, &MergeitemInfoPanel::HandleCellChanged);
    // A sale goes through the cell handler too, so the item subscriptions follow the item that the
    // event passes.
    screenModel.OnClickSell.Add(this, &MergeitemInfoPanel::HandleCellChanged);
    screenModel.OnClickUndoSell.Add(this, &MergeitemInfoPanel::UpdateInfo);
}

void MergeitemInfoPanel::WhenWoken() {
    _infoBtn->OnClick.Add(this, &MergeitemInfoPanel::HandleInfoClick);
    _removeBtn->OnClick.Add(this, &MergeitemInfoPanel::HandleRemoveOrSellClick);
    _sellBtn->OnClick.Add(this, &MergeitemInfoPanel::HandleRemoveOrSellClick);
    _cancelBtn->OnClick.Add(this, &MergeitemInfoPanel::HandleCancellClick);
    _skipBtn->Button().OnClick.Add(this, &MergeitemInfoPanel::HandleSkipClick);
    _openBtn->OnClick.Add(this, &MergeitemInfoPanel::HandleOpenClick);
    // The panel sits in the interface above the screens, which no container of the merge screen reaches.
    if (!_screenView) return;
    _screenView->Init();
    _screenView->SetModel(_screenModel.Get());
}

// One list serves both adding and removing, so the two cannot drift apart. The visitor is generic
// because the events may differ in type.
void MergeitemInfoPanel::ForEachItemEvent(auto visit) {
    if (!_currentItem) return;
    // A tap, a cover that goes and a refill that starts change the state too; hearing them keeps it from going stale.
    visit(MergeItemBaseBehaviour::Of(*_currentItem).OnClick);
    visit(MergeItemBaseBehaviour::Of(*_currentItem).OnCoversUpdate);
    if (auto* refill = _currentItem->GetBehaviour<MergeItemDropperCooldownBehaviour>()) visit(refill->OnTimerStart);
}

void MergeitemInfoPanel::HandleCellChanged(EntityInstance* item) {
    // The old item must be released before _currentItem changes, because the list of events is
    // read from it. Selecting the same item again therefore leaves one subscription to each event,
    // not two.
    ForEachItemEvent([this](auto& event) { event.Remove(this, &MergeitemInfoPanel::UpdateInfo); });
    _currentItem = item;
    ForEachItemEvent([this](auto& event) { event.Add(this, &MergeitemInfoPanel::UpdateInfo); });
    UpdateInfo();
}

void MergeitemInfoPanel::HandleInfoClick() {
    _screenModel->InvokeItemInfo();
}

void MergeitemInfoPanel::HandleRemoveOrSellClick() {
    _screenModel->InvokeItemSell();
}

void MergeitemInfoPanel::HandleCancellClick() {
    _screenModel->InvokeItemSellUndo();
}

void MergeitemInfoPanel::HandleSkipClick() {
    // Each dereference relies on UpdateState, which returns these states only after it has found
    // the behaviour. In other states a click only redraws the panel.
    switch (_currentState) {
        case BlockerOpening: _screenModel->InvokeBlockerSkip(*_blocker); break;
        case SpawnerOnCooldown: _screenModel->InvokeSpawnerSkip(); break;
        case Bubble: _screenModel->InvokePopBubble(*_bubble); break;
        case DropperOnCooldown: _screenModel->InvokeDropperSkip(*_dropper); break;
        default: break;
    }
    // The action may have ended the timer or changed the item, so the state is derived again at
    // once.
    UpdateInfo();
}

void MergeitemInfoPanel::HandleOpenClick() {
    if (_currentState == BlockerClosed) _screenModel->InvokeBlockerOpen(*_blocker);
    UpdateInfo();
}

// A tick can change the countdown and the skip price, but the state and name are left alone; a new
// state has to come through UpdateInfo.
void MergeitemInfoPanel::HandleTick() {
    UpdateButtons();
    UpdateDescription();
}

void MergeitemInfoPanel::UpdateInfo() {
    // Comes before the activity check, so an inactive panel lets go of its timer and is not
    // redrawn by ticks.
    Forget();
    if (!IsActiveAndEnabled()) return;
    // The state comes first because the other steps read it, and the cooldown precedes the
    // description, which prints its countdown.
    _currentState = UpdateState();
    UpdateCooldown();
    UpdateButtons();
    UpdateName();
    UpdateDescription();
}

void MergeitemInfoPanel::Forget() {
    _bubble = nullptr;
    _blocker = nullptr;
    _spawner = nullptr;
    _dropper = nullptr;
    if (!_currentCooldown) return;
    // Otherwise the timer of a former item would go on redrawing the panel.
    _currentCooldown->OnComplete.RemoveAll(this);
    _currentCooldown->OnTick.RemoveAll(this);
    _currentCooldown = nullptr;
}

// The order of the tests is their priority: an item in a bubble reports Bubble even if it also has
// a blocker or a recharge. A behaviour can stay set without its state being returned, as _spawner
// does for a generator with an Amount of 3, which is a RegularItem. Callers must therefore test
// the state before they use the spawner or dropper.
MergeitemInfoPanel::InfoState MergeitemInfoPanel::UpdateState() {
    if (!_currentItem) return NoItem;
    const auto& item = MergeItemBaseBehaviour::Of(*_currentItem);
    if (item.IsGone()) return NoItem;
    if (_screenModel->itemSelled) return ItemSelled;

    // Only the front cover is examined. A cover of another kind leaves _bubble null, and the tests
    // go on with the item itself.
    if (!item.covers.empty()) _bubble = item.covers.front()->CoverEntity().GetBehaviour<MergeCoverBubbleBehaviour>();
    if (_bubble) return Bubble;

    _blocker = _currentItem->GetBehaviour<MergeItemSpawnerBlockerBehaviour>();
    // A blocker of any status ends the search, so a recharge is not reported while the item has
    // one.
    if (_blocker) return BlockerState();

    _spawner = _currentItem->GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
    if (_spawner && _spawner->cooldown && _spawner->Spawner->Amount == 0) return SpawnerOnCooldown;

    _dropper = _currentItem->GetBehaviour<MergeItemDropperCooldownBehaviour>();
    if (_dropper && _dropper->cooldown && _dropper->Dropper->amount == 0) return DropperOnCooldown;

    return RegularItem;
}

MergeitemInfoPanel::InfoState MergeitemInfoPanel::BlockerState() const {
    using Status = MergeItemSpawnerBlockerStatus;
    // Only a closed blocker asks about the others. If one of them is opening, this one cannot be
    // opened from the panel, and the open button stays hidden.
    if (_blocker->status == Status::Closed) return _blocker->IsSomeOpening() ? AnotherBlockerOpening : BlockerClosed;
    return _blocker->status == Status::Opening ? BlockerOpening : BlockerOpened;
}

void MergeitemInfoPanel::UpdateCooldown() {
    _currentCooldown = StateTimer();
    if (!_currentCooldown) return;
    // UpdateInfo starts with Forget, so this handler is removed from the timer while the timer's
    // own event is running.
    _currentCooldown->OnComplete.Add(this, &MergeitemInfoPanel::UpdateInfo);
    // This timer is not the item's own; its end matters because the item may then be free to open,
    // but its ticks are not followed.
    if (_currentState != AnotherBlockerOpening) _currentCooldown->OnTick.Add(this, &MergeitemInfoPanel::HandleTick);
}

Timer* MergeitemInfoPanel::StateTimer() const {
    switch (_currentState) {
        case BlockerOpening: return _blocker->UnlockTimer();
        // The item's own blocker is closed here, so the timer is looked up by the key in its
        // settings.
        case AnotherBlockerOpening: return _globalTimersManager->GetTimer(_blocker->settings->blockByTimer, false);
        case SpawnerOnCooldown: return _spawner->cooldown;
        case Bubble: return _bubble->cooldown;
        case DropperOnCooldown: return _dropper->cooldown;
        default: return nullptr;
    }
}

void MergeitemInfoPanel::UpdateButtons() {
    _cancelBtn->GetObject().SetActive(_currentState == ItemSelled);
    _openBtn->GetObject().SetActive(_currentState == BlockerClosed);

    // The price alone decides about the button: a state without one hides it.
    const Ref<QuestElement> skipPrice = SkipPrice();
    _skipBtn->GetObject().SetActive(skipPrice != nullptr);
    if (skipPrice) {
        _skipBtn->Set(*skipPrice);
        _skipText->SetText(_currentState == Bubble ? "pop" : "skip");
    }

    // An amount of 0 offers removal, 5 offers a sale, and no price hides both buttons. The two
    // share one click handler.
    const ResourceQuestElement* sellPrice = SellPrice();
    _removeBtn->GetObject().SetActive(sellPrice && sellPrice->amount == 0);
    _sellBtn->GetObject().SetActive(sellPrice && sellPrice->amount > 0);
    if (sellPrice) {
        _sellButtonIcon->SetSprite(_iconHolder->GetIconByQuestElement(sellPrice));
        _sellButtonAmount->SetText(std::to_string(sellPrice->amount));
    }
    // Comes last because it measures the buttons that are active by now.
    FitDescription();
}

void MergeitemInfoPanel::FitDescription() {
    // The buttons sit at the right edge, as the description's right side does, so their offsets compare directly.
    constexpr float gap = 16;
    SceneObject& description = _itemDescription->GetObject();
    const Vec2 low = description.OffsetMin();
    // Without buttons the right margin mirrors the left: a low.x of 20 gives -20. A visible button
    // that starts at -180 moves the edge to -180 - 16 = -196, and the smallest value wins, which
    // clears the leftmost button. Starting from the margin, not the current edge, lets the text
    // widen again when buttons hide.
    float right = -low.x;
    for (const Component* button :
         std::initializer_list<const Component*>{_removeBtn, _cancelBtn, _sellBtn, _skipBtn, _openBtn}) {
        const SceneObject& object = button->GetObject();
        if (object.ActiveSelf()) right = std::min(right, object.OffsetMin().x - gap);
    }
    description.SetOffsets(low, {right, description.OffsetMax().y});
}

// Blockers and bubbles supply a whole price element, while generators and droppers give a number
// that is wrapped as crystals. AnotherBlockerOpening has a timer but no price, so its wait cannot
// be skipped here.
Ref<QuestElement> MergeitemInfoPanel::SkipPrice() const {
    switch (_currentState) {
        case BlockerOpening: return _blocker->GetSkipPrice();
        case SpawnerOnCooldown: return New<ResourceQuestElement>(GameResourceType::Crystals, _spawner->GetSkipPrice());
        case Bubble: return _bubble->GetSkipPrice();
        case DropperOnCooldown: return New<ResourceQuestElement>(GameResourceType::Crystals, _dropper->GetSkipPrice());
        default: return nullptr;
    }
}

const ResourceQuestElement* MergeitemInfoPanel::SellPrice() const {
    // Only these states allow a sale. They also guarantee an item, which the dereference below
    // needs.
    if (_currentState != RegularItem && _currentState != BlockerOpened && _currentState != AnotherBlockerOpening)
        return nullptr;
    // A closed mechanic hides the remove button as well, since both buttons depend on this price.
    if (_mechanicsStatusesManager->GetMechanicStatus("MergeSellItem") == EMechanicStatus::Closed) return nullptr;
    const auto& item = MergeItemBaseBehaviour::Of(*_currentItem);
    // Covers other than a bubble do not change the state, so a covered item can get this far and
    // has to be refused here.
    return item.covers.empty() ? Cast<ResourceQuestElement>(item.settings->sellPrice) : nullptr;
}

void MergeitemInfoPanel::UpdateName() {
    _infoBtn->GetObject().SetActive(_currentState != NoItem);
    // NoItem also stands for an item that is gone, so its name is not shown even while
    // _currentItem is set.
    _itemName->SetText(_currentState == NoItem ? "" : Name());
}

// Needs an item, so it must not be called in NoItem. With the name "Chest", a closed blocker gives
// "Closed Chest" and an opened one "Opened Chest"; while it is opening the name stays plain.
std::string MergeitemInfoPanel::Name() const {
    std::string name = GetLocalized(_currentItem->model->nameTerm.Key);
    switch (_currentState) {
        case BlockerOpened: return "Opened " + name;
        case BlockerClosed:
        case AnotherBlockerOpening: return "Closed " + name;
        case Bubble: return name + " " + _bubble->settings->namePostfix;
        default: return name;
    }
}

void MergeitemInfoPanel::UpdateDescription() {
    // There may be no model to describe, so the state's text stands alone.
    if (_currentState == NoItem) return _itemDescription->SetText(StateText());

    // A bubble's own description replaces that of the item inside it.
    const Term& about = _bubble ? _bubble->settings->description : _currentItem->model->descTerm;
    // These two states show the description alone; the others add the state's text on a new line.
    const bool isPlain = _currentState == ItemSelled || _currentState == RegularItem;
    _itemDescription->SetText(GetLocalized(about.Key) + (isPlain ? "" : "\n" + StateText()));
}

std::string MergeitemInfoPanel::StateText() const {
    // A state without an entry gives an empty text. The countdown is handed to the format in every
    // other case, and is empty when no timer is held.
    const Term* term = _stateDescription.Find(_currentState);
    return term ? GetLocalizedFormat(term->Key, _currentCooldown ? _currentCooldown->GetCountDown() : "") : "";
}

DESCRIBE(MergeitemInfoPanel::InfoState) {
    type.Value("NoItem", NoItem)
        .Value("ItemSelled", ItemSelled)
        .Value("RegularItem", RegularItem)
        .Value("BlockerOpened", BlockerOpened)
        .Value("BlockerClosed", BlockerClosed)
        .Value("BlockerOpening", BlockerOpening)
        .Value("AnotherBlockerOpening", AnotherBlockerOpening)
        .Value("SpawnerOnCooldown", SpawnerOnCooldown)
        .Value("Bubble", Bubble)
        .Value("DropperOnCooldown", DropperOnCooldown);
}

DESCRIBE(MergeitemInfoPanel) {
    using Self = MergeitemInfoPanel;
    type.Field("_infoBtn", &Self::_infoBtn)
        .Field("_removeBtn", &Self::_removeBtn)
        .Field("_cancelBtn", &Self::_cancelBtn)
        .Field("_sellBtn", &Self::_sellBtn)
        .Field("_skipBtn", &Self::_skipBtn)
        .Field("_openBtn", &Self::_openBtn)
        .Field("_itemName", &Self::_itemName)
        .Field("_itemDescription", &Self::_itemDescription)
        .Field("_skipText", &Self::_skipText)
        .Field("_sellButtonIcon", &Self::_sellButtonIcon)
        .Field("_sellButtonAmount", &Self::_sellButtonAmount)
        .Field("_screenView", &Self::_screenView)
        .Field("_stateDescription", &Self::_stateDescription);
}

}  // namespace Fernhollow
