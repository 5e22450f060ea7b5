/*
 * Supplies the drawing for DemandBar with an image whose fill amount is the progress. The pool's
 * Reinitialize attaches a view to its parent and passes the demand on to the view's own
 * Reinitialize.
 */
#include "Game/Pets/Demands/PetDemandView.h"

#include "Core/Pets/Model/PetDemand.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/GraphicTweens.h"

namespace Fernhollow {

void PetDemandView::Pool::Reinitialize(SceneObject& parent, PetDemand& demand, PetDemandView& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(demand);
}

void PetDemandView::Reinitialize(PetDemand& demandData) {
    DemandBar::Reinitialize(demandData);
    // The icon belongs to the demand and not to its level, so it is set here and the level methods
    // leave it alone.
    demandIcon->SetSprite(demandData.Icon());
}

float PetDemandView::ShownProgress() const {
    // The fill amount is the only record of the shown progress, so glides start from what is on
    // the screen.
    return progress->FillAmount();
}

void PetDemandView::ShowProgress(float value) {
    progress->SetFillAmount(value);
}

void PetDemandView::ShowLevel(const PetDemand& demand) {
    progressBack->SetColor(demand.ProgressBackColor);
    progress->SetSprite(demand.ProgressImage);
    progress->SetColor(demand.ProgressColor);
}

Tween PetDemandView::TweenLevel(const PetDemand& demand, float duration) {
    progress->SetSprite(demand.ProgressImage);
    return TweenColor(*progress, demand.ProgressColor, duration);
}

DESCRIBE(PetDemandView) {
    type.Field("progressBack", &PetDemandView::progressBack)
        .Field("progress", &PetDemandView::progress)
        .Field("demandIcon", &PetDemandView::demandIcon);
}

}  // namespace Fernhollow
