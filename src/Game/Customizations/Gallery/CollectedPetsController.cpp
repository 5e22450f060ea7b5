/*
 * Builds the gallery's rows and serves them to a recycling scroller. Events from the pet, room and
 * slot managers rebuild every row model from scratch, rooms before pets, and the scroller then
 * asks for rows by index. A row view comes from one pool, and its cells come from the pool named
 * in its model. Clicks on cells travel back through the models and leave as the gallery's own
 * events.
 */
#include "Game/Customizations/Gallery/CollectedPetsController.h"

#include "Architecture/IOC/Container.h"
#include "Architecture/IOC/Inject.h"
#include "Architecture/Logger/Log.h"
#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/Models/Outfit.h"
#include "Core/Customizations/Models/PetCustomizationModelFactory.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Gallery/ContainerView.h"
#include "Game/Customizations/Gallery/PetCollectedView.h"
#include "Game/Customizations/Gallery/RoomPreviewView.h"
#include "Game/Customizations/IPoolableView.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "RecycleScrollerUI/IRecycleScrollerCellView.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

using Gallery = CollectedPetsController;

// Lets `Outfit` do the sum, so worn items and room furnishings are counted in the same way.
int PrestigeOf(const ItemsBySlot& items) {
    return Outfit(0, items).Prestige();
}

}  // namespace

void Gallery::Construct(AssetsManager& assetsManager) {
    _customizationsSettings = assetsManager.GetModuleSettings<CustomizationsSettings>();
}

void Gallery::Show() {
    GetObject().SetActive(true);
    // Brings in whatever was rebuilt while the gallery was hidden, since `CreateModelsAndReload`
    // skips the scroller then.
    _scroller->ReloadData(0, false);
}

void Gallery::Hide() {
    _scroller->ClearAll();
    GetObject().SetActive(false);
}

IRecycleScrollerCellView& Gallery::GetCellView(RecycleScroller& scroller, int dataIndex, int) {
    // Locked here and freed in `CellViewWillRecycle`; the two must stay paired or the pool loses
    // rows.
    ContainerView& row = *_containerPool->Lock();
    row.GetObject().SetParent(&scroller.Container(), false);
    row.GetObject().SetActive(true);
    row.SetModel(_models.at(dataIndex));
    return row;
}

void Gallery::CellViewWillRecycle(IRecycleScrollerCellView& cellView) {
    auto* row = cellView.As<ContainerView>();
    // A view of another type did not come from this pool, so it is logged and not freed.
    if (!row) return Log::Error("cellView is not CollectedPetContainerView");
    _containerPool->Free(*row);
}

void Gallery::WhenWoken() {
    _containerPool = _poolsManager->GetOrCreatePool(_scrollerTemplate);
    _scroller->SetDelegate(this);

    // Takes any number of events and adds the same handler to each, whatever arguments they carry.
    const auto rebuildOn = [this](auto&... events) { (events.Add(this, &Gallery::CreateModels), ...); };
    auto& pets = *_petsCustomizationsManager;
    auto& rooms = *_roomsCustomizationsManager;
    // These events change what the cells show, and rebuild the models without reloading the
    // scroller. A new pet or slot can change the number of rows, so those two events reload it as
    // well.
    rebuildOn(pets.ItemEquipped, pets.ItemUnequipped, pets.PetAutoEquipped);
    rebuildOn(rooms.ItemEquipped, rooms.ItemUnequipped, rooms.RoomAutoEquipped, rooms.RoomLevelUped);
    rebuildOn(_petsInSlotsManager->OnPetAdded, _petsInSlotsManager->OnPetMoved, _petsManager->OnPetEvolved);
    pets.OnPetAdded.Add(this, &Gallery::CreateModelsAndReload);
    _slotsManager->SlotAdded.Add(this, &Gallery::CreateModelsAndReload);
    // Fills the rows once at the start, as no event may have come yet.
    CreateModels();
}

void Gallery::CreateModels() {
    _models.clear();
    // The previews are moved out before they are disposed of, so the field is already empty for
    // the ones `RoomCells` adds next.
    for (const auto& preview : std::exchange(_disposableCollection, {})) preview->Dispose();
    CreateContainerModels(RoomCells(), 2, *_roomTemplate);
    CreateContainerModels(PetCells(), 3, *_petCollectedTemplate);
}

void Gallery::CreateModelsAndReload() {
    CreateModels();
    // A hidden gallery needs no reload, because `Show` does one.
    if (IsActiveAndEnabled()) _scroller->ReloadData(0, false);
}

Gallery::Cells Gallery::RoomCells() {
    Cells cells;
    for (const auto& room : _slotsManager->VisibleSlots()) {
        CustomizationContainerModel::Parts parts{.room = _roomFactory->Create(room)};
        // A room without a resident keeps a null pet in its parts.
        if (const std::string pet = ResidentOf(room); !pet.empty()) parts.pet = _petFactory->Create(pet);
        const auto preview = New<RoomPreviewModel>(parts, *_roomsCustomizationsManager, *_petsCustomizationsManager);
        preview->Clicked.Add(this, [this, room] { SlotClicked(*room); });
        // Kept apart from the rows so that the next rebuild can dispose of it. Pet models are not
        // disposed of and are not listed here.
        _disposableCollection.emplace_back(preview);
        cells.emplace_back(preview);
    }
    return cells;
}

Gallery::Cells Gallery::PetCells() {
    std::vector<Ref<PetCollectedModel>> pets;
    for (const auto& data : _petsCustomizationsManager->Datas()) {
        pets.push_back(New<PetCollectedModel>(*data, CalcPrestigePet(*data)));
        pets.back()->Clicked.Add(this, [this](PetCustomizationData& pet) { PetClicked(pet); });
    }
    // Highest prestige first, and equal pets keep the manager's order: 3, 7, 3 becomes 7 and then
    // the two 3s as they stood.
    std::ranges::stable_sort(pets, std::greater(), [](const auto& pet) { return pet->Prestige; });
    return {pets.begin(), pets.end()};
}

// Five cells at two per row give rows of 2, 2 and 1. No cells give no rows.
void Gallery::CreateContainerModels(const Cells& cells, size_t perRow, IPoolableView& cellTemplate) {
    const ContainerModel emptyRow{_poolsManager->GetOrCreatePool(&cellTemplate), {}, cellTemplate.GetObject().Size().y};
    for (size_t i = 0; i < cells.size(); ++i) {
        // Index 0 always starts a row, so `back()` below has one to use. All rows of a call share
        // one pool and the height of the template.
        if (i % perRow == 0) _models.push_back(emptyRow);
        _models.back().Models.push_back(cells[i]);
    }
}

// Adds the pet, what it wears, its room and what the room is furnished with: 5 + 3 + 10 + 2 gives
// 20. If the settings do not know the room, only its own share becomes 0.
int Gallery::CalcPrestigePet(const PetCustomizationData& pet) const {
    const auto* room = _customizationsSettings->FindRoom(pet.RoomID());
    return pet.Prestige() + PrestigeOf(_petsCustomizationsManager->GetEquippedItems(pet.PetID())) +
           (room ? room->Prestige : 0) + PrestigeOf(_roomsCustomizationsManager->GetEquippedItems(pet.RoomID()));
}

DESCRIBE(CollectedPetsController) {
    type.Field("_scrollerTemplate", &Gallery::_scrollerTemplate)
        .Field("_petCollectedTemplate", &Gallery::_petCollectedTemplate)
        .Field("_roomTemplate", &Gallery::_roomTemplate)
        .Field("_scroller", &Gallery::_scroller);
    type.Inject(&Gallery::_poolsManager).Inject(&Gallery::_petsManager).Inject(&Gallery::_slotsManager);
    type.Inject(&Gallery::_petsCustomizationsManager).Inject(&Gallery::_roomsCustomizationsManager);
    type.Inject(&Gallery::_petsInSlotsManager).Inject(&Gallery::_roomFactory).Inject(&Gallery::_petFactory);
}

}  // namespace Fernhollow
