#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerView.h"

namespace Fernhollow {

class CustomizationContainerModelFactory;
class CustomizationItem;
class CustomizationPetAndRoomController;
class PetCustomizationData;
class PetTextsView;
class RecycleScrollerSnap;
class MultiEnum;
class Slot;
class SlotsManager;

/// Shows the one page of a collected pet, and feeds the editor with it. While it is switched on it passes what is
/// equipped on to its pages, which also follow it themselves: a change is shown twice, to the same effect.
class CustomizationScrollController final : public Component {
public:
    void Construct(CustomizationContainerView::Pool& pool);

    void Show(const PetCustomizationData& data);
    void Hide();

    /// A page is shown, with its room and its pet; either may be null. `Show` raises it twice, once through the
    /// carousel and once itself, so listeners must take a repeat calmly.
    Event<Slot*, PetCustomizationData*> Scrolled;
    Event<> BackClicked;

private:
    friend Description<CustomizationScrollController>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void Show(int index);
    void UpdateScroll();
    void InvokeScrolled(int index);
    void UpdateData();
    void DisposePages();
    CustomizationContainerModel* CurrentPage() const;

    void SetRoomItem(const std::string& roomID, const MultiEnum& slot, CustomizationItem* item, bool fitting);
    void SetPetItem(const std::string& petID, const MultiEnum& slot, CustomizationItem* item, bool fitting);
    void OnAutoEquipClick();
    void HandleRoomLevelUp(Slot& room);
    /// Neither auto-equipping nor a new room level is announced item by item, so the current page is built again.
    Ref<CustomizationContainerModel> RebuildCurrentPage();
    void UpdateCurrentItem();

    Weak<RecycleScrollerSnap> _recycleScroller;
    Weak<Button> _backButton;
    Weak<Button> _autoEquipButton;
    Weak<CustomizationPetAndRoomController> _customizationPetAndRoomController;
    Weak<PetTextsView> _petTextsView;

    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<SlotsManager> _slotsManager;
    Weak<CustomizationContainerModelFactory> _pageFactory;
    std::vector<Ref<CustomizationContainerModel>> _models;
    int _currentIndex = 0;
};

}  // namespace Fernhollow
