/*
 * Shows one page per room and makes the lock overlay and the animation triggers follow the page on
 * screen. BuildPages runs on the screen's start or its first parameter, whichever comes first, so
 * Construct must have run before either. From then on a scroll sets the current page index, while
 * changes to slots or pets alter the page list and hand it to the scroller again. A parameter can
 * first turn to a pet or room, then refresh the HUD and ask it to evolve the pet on screen.
 */
#include "Game/Pets/Screen/PetsView.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/HUD/PetHUDController.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotsViewModelBuilder.h"
#include "Game/Pets/Screen/PetTriggersController.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

namespace Fernhollow {

namespace {

// An empty string counts as blank too, because all_of holds for an empty range. The letter is
// taken as unsigned char because std::isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
}

}  // namespace

void PetsView::Construct(SlotsManager& slotsManager, PetsInSlotsManager& petsInSlotsManager,
                         PetsCustomizationsManager& petsCustomizationsManager, ISlotViewModelFactory& pageFactory,
                         IRecycleScrollerSnapCellPool& cellPool, PetTriggersController& triggersController) {
    _slotsManager = slotsManager;
    _petsInSlotsManager = petsInSlotsManager;
    _petsCustomizationsManager = petsCustomizationsManager;
    _pageFactory = pageFactory;
    _cellPool = cellPool;
    _triggersController = triggersController;
}

void PetsView::BuildPages() {
    if (_pages) return;
    _pages = SlotsViewModelBuilder::Create(*_slotsManager, *_pageFactory).LockedSlotsDisplayCount(1).Build();
    _slotsManager->SlotAdded.Add(this, &PetsView::HandleSlotAdded);
    // No scroll has been reported yet, so the overlay and the triggers for page 0 have to be set
    // by hand.
    SelectCurrentRoom();

    _scroller->Init(*_cellPool);
    Reload();
    _scroller->Scrolled.Add(this, &PetsView::HandleScrolled);
    _hud->SetSlotsViewModel(_pages);

    _petsCustomizationsManager->OnPetAdded.Add(this, &PetsView::Reload);
    _petsInSlotsManager->OnChanged.Add(this, &PetsView::HandlePetsChanged);
}

void PetsView::WhenDestroyed() {
    // Both are checked because the view can be destroyed before Construct or BuildPages has run.
    if (_triggersController) _triggersController->Dispose();
    if (_pages) _pages->Clear();
}

void PetsView::Reload() {
    _scroller->SetModels(_pages->Slots());
    _scroller->ReloadData();
    // Reloading rewinds the picture, but not the page number.
    if (_scroller->CurrentIndex() > 0) _scroller->ScrollTo(_scroller->CurrentIndex());
}

SlotViewModel* PetsView::CurrentPage() const {
    // Null when the list is empty or has become shorter than the current index; SelectCurrentRoom
    // then hides the overlay and passes the null on to the triggers.
    return HasIndex(_pages->Slots(), _currentPage) ? _pages->Slots()[_currentPage].Get() : nullptr;
}

void PetsView::SelectCurrentRoom() {
    SlotViewModel* page = CurrentPage();
    _lockOverlay->SetActive(page && !page->Slot().Unlocked());
    _triggersController->SetSlot(page);
}

void PetsView::SetParam(const Value& param, bool needScroll) {
    BuildPages();
    const auto* args = param.As<Args>();
    // A target that is not shown ends the call here, before the HUD is refreshed or an evolution
    // is tried.
    if (args && needScroll && !ScrollToTarget(*args)) return;
    _hud->UpdateData();
    if (args && args->TryEvolve && IsCurrentPet(*args)) _hud->TryEvolve();
}

bool PetsView::ScrollToTarget(const Args& args) {
    if (IsBlank(args.PetID)) return IsBlank(args.RoomID) || ScrollToRoom(args.RoomID, "");
    // A pet that has grown up lives in the collection and has no page here, nor has a pet that was never collected:
    // the screen stays where it is.
    const PetInSlot* resident = _petsInSlotsManager->PetsInSlots().ValueOr(args.PetID);
    return !resident || ScrollToRoom(resident->SlotID, args.PetID);
}

bool PetsView::IsCurrentPet(const Args& args) const {
    // Evolving the pet on screen in place of one that has no page would spend the player's coins on the wrong pet.
    if (IsBlank(args.PetID)) return true;
    const SlotViewModel* page = CurrentPage();
    return page && page->PetViewModel().ID() == args.PetID;
}

bool PetsView::ScrollToRoom(const std::string& roomID, const std::string& petID) {
    const Slot* room = _slotsManager->FindSlot(roomID);
    if (!room || room->Settings->Hidden) {
        Log::Error(petID.empty() ? "Slot is null, roomID: {1}" : "Slot is null, petID: {0} slotID: {1}", petID, roomID);
        return false;
    }
    const auto& pages = _pages->Slots();
    // With no pet named, the page is matched by the identity of its Slot, otherwise by the pet's
    // ID. A match in third place gives ScrollTo(2).
    const auto page = std::ranges::find_if(pages, [&](const SlotViewModel* candidate) {
        return petID.empty() ? &candidate->Slot() == room : candidate->PetViewModel().ID() == petID;
    });
    // Of the locked rooms only the first has a page.
    if (page != pages.end()) _scroller->ScrollTo(static_cast<int>(page - pages.begin()));
    // True even when no page matched: the room exists, so SetParam goes on without having
    // scrolled.
    return true;
}

void PetsView::HandleScrolled(int page) {
    _currentPage = page;
    SelectCurrentRoom();
}

void PetsView::HandleSlotAdded(Slot& room) {
    if (room.Settings->Hidden) return;
    _pages->AddSlot(room);
    Reload();
}

void PetsView::HandlePetsChanged() {
    _pages->RecreateSlots(_slotsManager->VisibleSlots());
    Reload();
    _hud->UpdateData();
    // The index may be the same while the page behind it is a different one, so the room is
    // selected again without waiting for a scroll.
    HandleScrolled(_scroller->CurrentIndex());
}

DESCRIBE(PetsView) {
    type.Field("_scroller", &PetsView::_scroller)
        .Field("_hud", &PetsView::_hud)
        .Field("_lockOverlay", &PetsView::_lockOverlay);
}

}  // namespace Fernhollow
