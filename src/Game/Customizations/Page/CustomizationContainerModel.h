#pragma once

#include "Core/Customizations/Models/PetCustomizationModel.h"
#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Submodule/PetViews/Speech/IPetTextsModel.h"

namespace Fernhollow {

class CustomizationsManager;
class PetsCustomizationsManager;
class RoomsCustomizationsManager;

/// A room with the pet that lives in it; either may be missing. It follows what is equipped until it is disposed.
class CustomizationContainerModel : public IPetTextsModel, public virtual IDisposable {
public:
    struct Parts {
        Ref<IRoomCustomizationModel> room;
        Ref<IPetCustomizationModel> pet;
        /// What the pet may say.
        std::vector<std::string> texts;
    };

    CustomizationContainerModel(Parts parts, RoomsCustomizationsManager& rooms, PetsCustomizationsManager& pets);

    int Prestige() const;
    const std::string& Text() const override { return _text; }
    /// Empty without a room or pet.
    std::string RoomID() const { return RoomModel ? RoomModel->ID() : ""; }
    std::string PetID() const { return PetModel ? PetModel->ID() : ""; }

    /// Has the pet, if there is one, show its joy.
    void Cheer() const;
    void Dispose() override;

    const Ref<IRoomCustomizationModel> RoomModel;
    const Ref<IPetCustomizationModel> PetModel;

private:
    template <class Model>
    void Follow(CustomizationsManager& manager, Model& model);
    void StopFollowing(CustomizationsManager& manager);
    void SetText();

    std::vector<std::string> _petTexts;
    std::string _text;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
};

}  // namespace Fernhollow
