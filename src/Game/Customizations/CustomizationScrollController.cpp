#include "Game/Customizations/CustomizationScrollController.h"

#include "Architecture/IOC/Inject.h"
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
    GetObject().SetActive(true);
    _petID = data.PetID();
    SetPage(_pageFactory->Create(data));
}

void Scroller::Hide() {
    SetPage(nullptr);
    GetObject().SetActive(false);
}

void Scroller::WhenWoken() {
    _backButton->OnClick.Add(this, [this] { BackClicked(); });
    _autoEquipButton->OnClick.Add(this, &Scroller::OnAutoEquipClick);
    _roomsCustomizationsManager->RoomLevelUped.Add(this, &Scroller::HandleRoomLevelUp);
}

void Scroller::SetPage(CustomizationContainerModel* page) {
    if (const auto old = std::exchange(_page, page)) {
        old->Dispose();
        _recycleScroller->ClearAll();
    }
    if (!page) return;
    _recycleScroller->SetModels(std::array{page});
    _recycleScroller->ReloadData();
    _recycleScroller->ScrollTo(0, TweenType::immediate, 0, nullptr, true);
    InvokeScrolled();
}

void Scroller::InvokeScrolled() {
    _customizationPetAndRoomController->SetData(_page->RoomID(), _page->PetID());
    _petTextsView->SetModel(_page);
    Scrolled(_slotsManager->FindSlot(_page->RoomID()), _petsCustomizationsManager->FindData(_page->PetID()));
}

void Scroller::OnAutoEquipClick() {
    // The pet's turn comes only once the room has nothing more to gain.
    const bool changed = (_page->RoomModel && _roomsCustomizationsManager->TryAutoEquipRoom(_page->RoomID())) ||
                         (_page->PetModel && _petsCustomizationsManager->TryAutoEquipPet(_page->PetID()));
    if (!changed) return;
    RebuildPage();
    _page->Cheer();
}

void Scroller::HandleRoomLevelUp(Slot& room) {
    if (_page && _page->RoomID() == room.ID()) RebuildPage();
}

void Scroller::RebuildPage() {
    const PetCustomizationData* pet = _petsCustomizationsManager->FindData(_petID);
    SetPage(pet ? _pageFactory->Create(*pet) : _pageFactory->Create(_slotsManager->FindSlot(_page->RoomID())));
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
