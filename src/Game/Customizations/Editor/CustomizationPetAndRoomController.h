#pragma once

#include "Core/Customizations/Models/PetCustomizationModel.h"
#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationItemButtonBadge;
class CustomizationView;
class CustomizationsSettings;
class IGameStateController;
class ItemsSelectionController;
class PetCustomizationModelWithoutInteractionFactory;
class PetsCustomizationsManager;
class RewardsManager;
class RoomCustomizationModelFactory;
class RoomsCustomizationsManager;
class SlotsManager;

/// The editor in which the player dresses one pet and furnishes its room. Closed, it is only its button. It also opens
/// by itself on a new item.
class CustomizationPetAndRoomController final : public Component {
public:
    void Construct(AssetsManager& assetsManager);

    /// The page to work on; either ID may be empty.
    void SetData(const std::string& roomID, const std::string& petID);
    /// Closes it without raising `OnHide`. What was being tried on is dropped.
    void Hide();

    Event<> OnShow;
    Event<> OnHide;

private:
    friend Description<CustomizationPetAndRoomController>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleCustomizationButtonClick();
    void HandleOnRoomSlotSelected(const MultiEnum& slotType);
    void HandleOnPetSlotSelected(const MultiEnum& slotType);
    void HandleRoomItemFitting(const std::string& roomID, const MultiEnum& slotType, CustomizationItem* item);
    void HandleRoomItemFittingCancel(const std::string& roomID, const MultiEnum& slotType);
    void HandlePetItemFitting(const std::string& petID, const MultiEnum& slotType, CustomizationItem* item);
    void HandlePetItemFittingCancel(const std::string& petID, const MultiEnum& slotType);
    void HandleBack();
    void HandleGameplayChanged();
    void HandleRewards(const QuestElements& rewards);

    void SetOpen(bool open);
    void OfferApply(const CustomizationItem* tried, const CustomizationItem* equipped) const;
    void StopFollowingSlots();

    Weak<Button> _customizationBtn;
    Weak<Button> _backButton;
    Weak<Button> _applyButton;
    Weak<CustomizationItemButtonBadge> _customizationBtnBadge;
    Weak<CustomizationView> _customizationView;
    Weak<ItemsSelectionController> _itemsSelectionController;

    Weak<PetCustomizationModelWithoutInteractionFactory> _petFactory;
    Weak<RoomCustomizationModelFactory> _roomFactory;
    Weak<SlotsManager> _slotsManager;
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<IGameStateController> _gameStateController;
    Weak<RewardsManager> _rewardsManager;
    Weak<CustomizationsSettings> _settings;

    std::string _roomID;
    std::string _petID;
    /// Made each time the editor opens, so that they show what is equipped by then.
    Ref<IRoomCustomizationModel> _roomCustomizationModel;
    Ref<IPetCustomizationModel> _petCustomizationModel;
};

}  // namespace Fernhollow
