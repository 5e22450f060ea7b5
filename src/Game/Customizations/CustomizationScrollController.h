#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerView.h"

namespace Fernhollow {

class CustomizationContainerModelFactory;
class CustomizationPetAndRoomController;
class PetCustomizationData;
class PetTextsView;
class RecycleScrollerSnap;
class Slot;
class SlotsManager;

/// Shows the one page of a collected pet, and feeds the editor with it. The page itself follows what is equipped.
class CustomizationScrollController final : public Component {
public:
    void Construct(CustomizationContainerView::Pool& pool);

    void Show(const PetCustomizationData& data);
    void Hide();

    /// A page is shown, with its room and its pet; either may be null.
    Event<Slot*, PetCustomizationData*> Scrolled;
    Event<> BackClicked;

private:
    friend Description<CustomizationScrollController>;

    void WhenWoken() override;
    void SetPage(CustomizationContainerModel* page);
    void InvokeScrolled();
    void OnAutoEquipClick();
    void HandleRoomLevelUp(Slot& room);
    /// Neither auto-equipping nor a new room level is announced item by item.
    void RebuildPage();

    Weak<RecycleScrollerSnap> _recycleScroller;
    Weak<Button> _backButton;
    Weak<Button> _autoEquipButton;
    Weak<CustomizationPetAndRoomController> _customizationPetAndRoomController;
    Weak<PetTextsView> _petTextsView;

    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<SlotsManager> _slotsManager;
    Weak<CustomizationContainerModelFactory> _pageFactory;
    Ref<CustomizationContainerModel> _page;
    /// Whose page it is. A pet that has moved out is not on it, but has been visited all the same.
    std::string _petID;
};

}  // namespace Fernhollow
