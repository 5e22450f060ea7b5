/*
 * Declares the gallery as both a component and the scroller's data source. The scroller asks for
 * the number of rows, then for the size and view of each by index, and hands views back when they
 * leave. All these answers come from one list of row models, which is replaced as a whole when
 * pets, rooms or slots change.
 */
#pragma once

#include "Game/Customizations/Gallery/ContainerView.h"
#include "RecycleScrollerUI/IRecycleScrollerDelegate.h"
#include "RecycleScrollerUI/RecycleScroller.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class PetCustomizationData;
class PetCustomizationModelWithoutInteractionFactory;
class PetsCustomizationsManager;
class PetsInSlotsManager;
class PetsManager;
class PoolsManager;
class RoomCustomizationModelFactory;
class RoomsCustomizationsManager;
class Slot;
class SlotsManager;

/// The gallery: the rooms, two to a row, and then the collected pets, three to a row and the proudest first.
class CollectedPetsController final : public Component, public IRecycleScrollerDelegate {
public:
    void Construct(AssetsManager& assetsManager);

    void Show();
    void Hide();

    int GetNumberOfCells(const RecycleScroller&) override { return static_cast<int>(_models.size()); }
    // An index past the last row throws, through `at`.
    float GetCellViewSize(const RecycleScroller&, int dataIndex) override { return _models.at(dataIndex).Size; }
    IRecycleScrollerCellView& GetCellView(RecycleScroller& scroller, int dataIndex, int cellIndex) override;
    void CellViewWillRecycle(IRecycleScrollerCellView& cellView) override;

    // Both events pass on clicks from the cell models; the gallery itself opens nothing.
    Event<Slot&> SlotClicked;
    Event<PetCustomizationData&> PetClicked;

private:
    friend Description<CollectedPetsController>;
    using Cells = std::vector<Ref<IPoolableModel>>;

    void WhenWoken() override;
    // Replaces the row models only; the scroller learns of it at its next reload.
    void CreateModels();
    void CreateModelsAndReload();
    Cells RoomCells();
    Cells PetCells();
    void CreateContainerModels(const Cells& cells, size_t perRow, IPoolableView& cellTemplate);
    // Worked out when a pet's model is made, so a later change shows only after a rebuild.
    int CalcPrestigePet(const PetCustomizationData& pet) const;

    Ref<ContainerView> _scrollerTemplate;
    Ref<IPoolableView> _petCollectedTemplate;
    Ref<IPoolableView> _roomTemplate;
    Weak<RecycleScroller> _scroller;

    Weak<PoolsManager> _poolsManager;
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<PetsInSlotsManager> _petsInSlotsManager;
    Weak<PetsManager> _petsManager;
    Weak<SlotsManager> _slotsManager;
    Weak<RoomCustomizationModelFactory> _roomFactory;
    Weak<PetCustomizationModelWithoutInteractionFactory> _petFactory;
    Weak<CustomizationsSettings> _customizationsSettings;

    // Holds the row views. The pools for the cells inside them travel with each `ContainerModel`.
    Ref<IObjectsPool<ContainerView>> _containerPool;
    // The position in this list is the scroller's `dataIndex`.
    std::vector<ContainerModel> _models;
    // The room previews of the current rows, to be disposed of before new ones are made.
    std::vector<Ref<IDisposable>> _disposableCollection;
};

}  // namespace Fernhollow
