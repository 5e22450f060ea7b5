/*
 * Shows customization pages in a recycled scroller and keeps them in step with the room and pet
 * managers. Show builds the page for a pet, gives it to the scroller and announces it; equip and
 * unequip events then change the page's models in place, while auto-equip and a level-up of its
 * room replace the whole page. The methods share _models and _currentIndex: CurrentPage reads both
 * and gives null once the pages are gone, which its callers take as a sign to stop. A page that
 * leaves _models is disposed of.
 */
#include "Game/Customizations/CustomizationScrollController.h"

#include <algorithm>

#include "Architecture/IOC/Inject.h"
#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Editor/CustomizationPetAndRoomController.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "Game/Customizations/Page/CustomizationContainerView.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "Submodule/PetViews/Speech/PetTextsView.h"

namespace Fernhollow {

using Scroller = CustomizationScrollController;

void Scroller::Construct(CustomizationContainerView::Pool& pool) {
    _recycleScroller->Init(pool);
}

void Scroller::Show(const PetCustomizationData& data) {
    DisposePages();
    _models.push_back(_pageFactory->Create(data));
    _recycleScroller->SetModels(_models);
    const auto page = std::ranges::find(_models, data.PetID(), &CustomizationContainerModel::PetID);
    // A page whose pet could not be built still shows its room.
    Show(page == _models.end() ? 0 : static_cast<int>(page - _models.begin()));
    UpdateData();
}

void Scroller::Hide() {
    // With the pages gone CurrentPage gives null, so a scroll event raised from here on changes
    // nothing.
    DisposePages();
    _recycleScroller->ClearAll();
    GetObject().SetActive(false);
}

void Scroller::WhenEnabled() {
    // WhenDisabled has to drop each subscription added here; one left behind would be added again
    // on the next enabling and handled twice.
    _roomsCustomizationsManager->ItemEquipped.Add(
        this, [this](const std::string& id, const MultiEnum& slot, CustomizationItem& item, const auto&, bool) {
            SetRoomItem(id, slot, &item, false);
        });
    _roomsCustomizationsManager->ItemUnequipped.Add(
        this, [this](const std::string& id, const MultiEnum& slot) { SetRoomItem(id, slot, nullptr, false); });
    _petsCustomizationsManager->ItemEquipped.Add(
        this, [this](const std::string& id, const MultiEnum& slot, CustomizationItem& item, const auto&, bool) {
            SetPetItem(id, slot, &item, false);
        });
    _petsCustomizationsManager->ItemUnequipped.Add(
        this, [this](const std::string& id, const MultiEnum& slot) { SetPetItem(id, slot, nullptr, false); });
    _roomsCustomizationsManager->RoomLevelUped.Add(this, &Scroller::HandleRoomLevelUp);
    _autoEquipButton->OnClick.Add(this, &Scroller::OnAutoEquipClick);
    _backButton->OnClick.Add(this, [this] { BackClicked(); });
    _recycleScroller->Scrolled.Add(this, &Scroller::InvokeScrolled);
}

void Scroller::WhenDisabled() {
    _roomsCustomizationsManager->ItemEquipped.RemoveAll(this);
    _roomsCustomizationsManager->ItemUnequipped.RemoveAll(this);
    _petsCustomizationsManager->ItemEquipped.RemoveAll(this);
    _petsCustomizationsManager->ItemUnequipped.RemoveAll(this);
    _roomsCustomizationsManager->RoomLevelUped.RemoveAll(this);
    _autoEquipButton->OnClick.RemoveAll(this);
    _backButton->OnClick.RemoveAll(this);
    _recycleScroller->Scrolled.RemoveAll(this);
}

void Scroller::Show(int index) {
    _currentIndex = index;
    // Comes before the list is filled, as enabling the object subscribes to the events of the
    // scroller and the managers.
    GetObject().SetActive(true);
    UpdateScroll();
    // Called directly, so listeners hear of the page even if an immediate scroll raises no event.
    InvokeScrolled(index);
}

void Scroller::UpdateScroll() {
    _recycleScroller->ReloadData();
    _recycleScroller->ScrollTo(_currentIndex, TweenType::immediate, 0, nullptr, true);
}

void Scroller::InvokeScrolled(int index) {
    _currentIndex = index;
    const CustomizationContainerModel* page = CurrentPage();
    if (!page) return;
    Slot* room = _slotsManager->FindSlot(page->RoomID());
    // A pet is reported only if its model was built; otherwise listeners get null beside the room.
    PetCustomizationData* pet = page->PetModel ? _petsCustomizationsManager->FindData(page->PetID()) : nullptr;
    // The editor and the speech view move to the page before listeners run, so these find both up
    // to date.
    UpdateData();
    Scrolled(room, pet);
}

void Scroller::UpdateData() {
    CustomizationContainerModel* page = CurrentPage();
    if (!page) return;
    _customizationPetAndRoomController->SetData(page->RoomID(), page->PetID());
    _petTextsView->SetModel(page);
}

void Scroller::DisposePages() {
    // The list is emptied before the pages are disposed of, so code that runs meanwhile cannot
    // reach a disposed page through _models.
    for (const auto& page : std::exchange(_models, {})) page->Dispose();
}

CustomizationContainerModel* Scroller::CurrentPage() const {
    return HasIndex(_models, _currentIndex) ? _models[_currentIndex].Get() : nullptr;
}

void Scroller::SetRoomItem(const std::string& roomID, const MultiEnum& slot, CustomizationItem* item, bool fitting) {
    const auto page = std::ranges::find(_models, roomID, &CustomizationContainerModel::RoomID);
    // Events for a room without a page here, or whose page has no room model, are dropped.
    if (page == _models.end() || !(*page)->RoomModel) return;
    (*page)->RoomModel->SetSlotItem(slot, item, fitting);
    // Taking an item off, or a call with fitting set, brings no cheer.
    if (item && !fitting) (*page)->Cheer();
}

// Does for the pet's half of a page what SetRoomItem does for the room's, finding the page by pet
// ID.
void Scroller::SetPetItem(const std::string& petID, const MultiEnum& slot, CustomizationItem* item, bool fitting) {
    const auto page = std::ranges::find(_models, petID, &CustomizationContainerModel::PetID);
    if (page == _models.end() || !(*page)->PetModel) return;
    (*page)->PetModel->SetSlotItem(slot, item, fitting);
    if (item && !fitting) (*page)->Cheer();
}

void Scroller::OnAutoEquipClick() {
    const CustomizationContainerModel* page = CurrentPage();
    if (!page) return;
    // The pet's turn comes only once the room has nothing more to gain.
    const bool changed = (page->RoomModel && _roomsCustomizationsManager->TryAutoEquipRoom(page->RoomID())) ||
                         (page->PetModel && _petsCustomizationsManager->TryAutoEquipPet(page->PetID()));
    if (!changed) return;
    // The rebuild disposes of the page held above, so the cheer goes to the new page it returns.
    RebuildCurrentPage()->Cheer();
}

void Scroller::HandleRoomLevelUp(Slot& room) {
    const CustomizationContainerModel* page = CurrentPage();
    // A level-up of another room leaves the shown page alone.
    if (page && page->RoomID() == room.ID()) RebuildCurrentPage();
}

// Needs a current page: it is read without a check, so callers test CurrentPage first. The pet and
// room are taken from the old page before the exchange, because the reference to it must not be
// used once it has left _models.
Ref<CustomizationContainerModel> Scroller::RebuildCurrentPage() {
    const CustomizationContainerModel& old = *CurrentPage();
    const PetCustomizationData* pet = old.PetModel ? _petsCustomizationsManager->FindData(old.PetID()) : nullptr;
    const Ref<CustomizationContainerModel> page =
        pet ? _pageFactory->Create(*pet) : _pageFactory->Create(_slotsManager->FindSlot(old.RoomID()));
    // The old page stops following the managers as it leaves.
    std::exchange(_models[_currentIndex], page)->Dispose();
    _recycleScroller->SetModels(_models);
    UpdateCurrentItem();
    return page;
}

// Scrolls without animation, then hands the cell its new model directly, so a rebuilt page takes
// its place without a reload of the list. _currentIndex must be a valid index into _models.
void Scroller::UpdateCurrentItem() {
    _recycleScroller->ScrollTo(_currentIndex, TweenType::immediate, 0, nullptr, true);
    _recycleScroller->CacheCell(_currentIndex).SetModel(_models[_currentIndex]);
}

DESCRIBE(CustomizationScrollController) {
    type.Field("_recycleScroller", &Scroller::_recycleScroller)
        .Field("_backButton", &Scroller::_backButton)
        .Field("_autoEquipButton", &Scroller::_autoEquipButton)
        .Field("_customizationPetAndRoomController", &Scroller::_customizationPetAndRoomController)
        .Field("_petTextsView", &Scroller::_petTextsView);
    type.Inject(&Scroller::_petsCustomizationsManager).Inject(&Scroller::_roomsCustomizationsManager);
    type.Inject(&Scroller::_slotsManager).Inject(&Scroller::_pageFactory);
}

}  // namespace Fernhollow
