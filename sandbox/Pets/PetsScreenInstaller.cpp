/*
 * Registers the factories, models and view pools of the pets screen with the parent of the
 * container it is given. The first group needs no scene template; in the second, each pool but
 * PetsScrollPool pairs a template with _poolRoot. The fields must be filled in before
 * InstallBindings runs, since it reads them all.
 */
#include "sandbox/Pets/PetsScreenInstaller.h"

#include "Core/Pets/States/MagicalTimerModel.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Boot/Bindings.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "Game/Customizations/Page/PetsScrollPool.h"
#include "Game/Pets/Demands/PetDemandView.h"
#include "Game/Pets/HUD/BuyEvolutionButtonModel.h"
#include "Game/Pets/HUD/DefaultView.h"
#include "Game/Pets/Offers/PetBuyPopupModelFactory.h"
#include "Game/Pets/Offers/PetPreviewView.h"
#include "Game/Pets/Pages/MovablePet.h"
#include "Game/Pets/Pages/SlotView.h"
#include "Game/Pets/Pages/SlotViewModelFactory.h"
#include "Game/Pets/Screen/PetTriggersController.h"
#include "Game/Pets/Status/EmptyPetRoomView.h"
#include "Game/Pets/Wishes/PetQuestRequireElement.h"
#include "Submodule/PetViews/Speech/PetTextsModel.h"
#include "sandbox/Pets/TouchablePageFactory.h"

namespace Fernhollow {

void PetsScreenInstaller::InstallBindings(DiContainer& container) {
    // Windows are injected by the main scene's container, and need these too.
    DiContainer& main = *container.Parent();
    main.BindFactory<PetViewModel::InteractionFactory>();
    main.BindFactory<Factory<PetViewModel>>();
    main.BindFactory<SlotViewModel::Factory>();
    main.BindFactory<PetTextsModel::Factory>();
    main.BindFactory<BuyEvolutionButtonModel::Factory>();
    main.BindFactory<Factory<MagicalTimerModel>>();
    // Bound under its own type only, so that it does not answer for ISlotViewModelFactory;
    // TouchablePageFactory takes it by that type and wraps it.
    main.Bind<SlotViewModelFactory>().AsSelf();
    // Anyone who asks for ISlotViewModelFactory gets this wrapper, and so a page whose interaction
    // model knows its pet. Binding the plain factory to the interface as well would leave two
    // candidates.
    main.Bind<TouchablePageFactory>().As<ISlotViewModelFactory>();
    main.Bind<PetBuyPopupModelFactory>();
    main.Bind<CustomizationContainerModelFactory>();
    main.Bind<MovablePetLocator>();
    main.Bind<PetTriggersController>();

    main.BindFactory<SlotView::Pool>(PoolSource{_roomCellTemplate, _poolRoot});
    main.BindFactory<CustomizationContainerView::Pool>(PoolSource{_wardrobePageTemplate, _poolRoot});
    // Takes no template of its own, and is asked for through the scroller's interface.
    main.Bind<PetsScrollPool>().As<IRecycleScrollerSnapCellPool>();
    main.BindFactory<PetDemandView::Pool>(PoolSource{_demandTemplate, _poolRoot});
    main.BindFactory<PetQuestRequireElement::Pool>(PoolSource{_wishItemTemplate, _poolRoot});
    main.BindFactory<PetPreviewView::Pool>(PoolSource{_offerTemplate, _poolRoot});
    main.BindFactory<EmptyPetRoomView::Pool>(PoolSource{_emptyRoomTemplate, _poolRoot});
    main.BindFactory<DefaultView::Pool>(PoolSource{_placeholderTemplate, _poolRoot});
}

// The class never assigns these fields itself, so a new template needs an entry here as well as
// its pool binding above.
DESCRIBE(PetsScreenInstaller) {
    type.Field("_poolRoot", &PetsScreenInstaller::_poolRoot)
        .Field("_roomCellTemplate", &PetsScreenInstaller::_roomCellTemplate)
        .Field("_wardrobePageTemplate", &PetsScreenInstaller::_wardrobePageTemplate)
        .Field("_demandTemplate", &PetsScreenInstaller::_demandTemplate)
        .Field("_wishItemTemplate", &PetsScreenInstaller::_wishItemTemplate)
        .Field("_offerTemplate", &PetsScreenInstaller::_offerTemplate)
        .Field("_emptyRoomTemplate", &PetsScreenInstaller::_emptyRoomTemplate)
        .Field("_placeholderTemplate", &PetsScreenInstaller::_placeholderTemplate);
}

}  // namespace Fernhollow
