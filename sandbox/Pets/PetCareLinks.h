#pragma once

#include <vector>

#include "Engine/Injection/Factory.h"
#include "Game/Pets/Demands/PetDemandView.h"
#include "sandbox/Pets/PageLinks.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class DemandsPanelView;
class MagicalTimerModel;
class MagicalTimerView;
class Pet;
class PetQuestController;
class TopPanelController;

/// Feeds the panels that tell how the pet on screen is doing: its progress, its needs, its wishes and its magic.
class PetCareLinks final : public PageLinks {
public:
    void Construct(PetDemandView::Pool& demandPool, Factory<MagicalTimerModel>& timerFactory);

private:
    friend Description<PetCareLinks>;

    void WhenWoken() override;
    void ShowPage(SlotViewModel& page) override;

    void ShowDetails(bool shown);

    Weak<TopPanelController> _topPanel;
    Weak<PetQuestController> _wishes;
    Weak<MagicalTimerView> _magicalTimer;
    Weak<Button> _detailsButton;
    Weak<DemandsPanelView> _details;
    Weak<SceneObject> _demandsRoot;

    Weak<PetDemandView::Pool> _demandPool;
    Ref<MagicalTimerModel> _timerModel;
    std::vector<Weak<PetDemandView>> _demandViews;
    Ref<Pet> _pet;
    bool _detailsShown = false;
};

}  // namespace Fernhollow
