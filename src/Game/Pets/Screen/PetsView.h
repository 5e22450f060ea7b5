#pragma once

#include <optional>
#include <string>

#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow {

class IRecycleScrollerSnapCellPool;
class ISlotViewModelFactory;
class PetHUDController;
class PetTriggersController;
class PetsCustomizationsManager;
class PetsInSlotsManager;
class RecycleScrollerSnap;
class Slot;
class SlotViewModel;
class SlotsManager;
class SlotsViewModel;

/// The pets screen: one room to a page.
class PetsView final : public ScreenView {
public:
    struct Args {
        std::string PetID = {};
        /// Counts only when no pet is named.
        std::string RoomID = {};
        bool TryEvolve = false;
    };

    void Construct(SlotsManager& slotsManager, PetsInSlotsManager& petsInSlotsManager,
                   PetsCustomizationsManager& petsCustomizationsManager, ISlotViewModelFactory& pageFactory,
                   IRecycleScrollerSnapCellPool& cellPool, PetTriggersController& triggersController);

    void SetParam(const Value& param, bool needScroll) override;

private:
    friend Description<PetsView>;

    void WhenStarted() override { BuildPages(); }
    void WhenDestroyed() override;

    /// Only the first call counts. A parameter can arrive before the screen has started.
    void BuildPages();
    void Reload();
    SlotViewModel* CurrentPage() const;
    void SelectCurrentRoom();
    /// Turns to the page of the pet or room that is asked for, when there is one. False, with an error, when the
    /// room that is named, or the named pet's room, is not shown.
    bool ScrollToTarget(const Args& args);
    bool ScrollToRoom(const std::string& roomID, const std::string& petID);
    /// Whether an evolution asked for with these arguments would be the current pet's.
    bool IsCurrentPet(const Args& args) const;

    void HandleScrolled(int page);
    void HandleSlotAdded(Slot& room);
    void HandlePetsChanged();

    Weak<RecycleScrollerSnap> _scroller;
    Weak<PetHUDController> _hud;
    Weak<SceneObject> _lockOverlay;

    Weak<SlotsManager> _slotsManager;
    Weak<PetsInSlotsManager> _petsInSlotsManager;
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<ISlotViewModelFactory> _pageFactory;
    Weak<IRecycleScrollerSnapCellPool> _cellPool;
    Weak<PetTriggersController> _triggersController;

    Ref<SlotsViewModel> _pages;
    int _currentPage = 0;
};

}  // namespace Fernhollow
