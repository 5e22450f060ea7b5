#pragma once

#include "Subsystem/Game/ScreenView.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

class CollectedPetsController;
class CustomizationPetAndRoomController;
class CustomizationScrollController;
class IGameStateController;
class PetCustomizationData;
class PetsCustomizationsManager;
class Slot;
class SlotsManager;

struct CustomizationsWindowType : UIWindowType {
    static inline const MultiEnum CraftResultWindow{ENUM_NAME, "CraftResultWindow"};
    static inline const MultiEnum UnequipItemsWindow{ENUM_NAME, "UnequipItemsWindow"};
};

/// The wardrobe's screen: it moves between a collected pet's page and the editor. Whoever composes it shows the
/// gallery.
class CustomizationMediator final : public ScreenView {
public:
    void SetActive(bool active) override;
    CustomizationScrollController& GetCustomizationScrollController() const { return *_customizationScrollController; }

    void OnPetClicked(PetCustomizationData& data);
    /// A pet that is not collected is looked for in the rooms.
    void OnPetClicked(const std::string& petID);
    /// Leads to the room on the pets screen.
    void OnSlotClicked(const Slot& room);

private:
    friend Description<CustomizationMediator>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// Puts the page and the editor away; the pet that was shown is forgotten.
    void HideAll();
    /// The page's back button leaves the gallery beneath it.
    void OnBackClicked();
    void HandleCustomizationShow();
    void HandleCustomizationHide();

    Weak<CollectedPetsController> _collectedPetsController;
    Weak<CustomizationScrollController> _customizationScrollController;
    Weak<CustomizationPetAndRoomController> _customizationPetAndRoomController;

    Weak<IGameStateController> _gameStateController;
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<SlotsManager> _slotsManager;
    Ref<PetCustomizationData> _currentPetData;
};

}  // namespace Fernhollow
