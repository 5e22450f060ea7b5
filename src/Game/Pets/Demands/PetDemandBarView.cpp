/*
 * Supplies the drawing for DemandBar with a slider, a tinted picture and a status icon. The base
 * class decides when to jump and when to glide, and reads the slider back to learn where the bar
 * stands.
 */
#include "Game/Pets/Demands/PetDemandBarView.h"

#include "Core/Pets/Model/PetDemand.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/Widgets/Controls/Slider.h"

namespace Fernhollow {

float PetDemandBarView::ShownProgress() const {
    return _progress->GetValue();
}

void PetDemandBarView::ShowProgress(float progress) {
    _progress->SetValue(progress);
}

void PetDemandBarView::ShowLevel(const PetDemand& demand) {
    ShowPictures(demand);
    _progressImage->SetColor(demand.ProgressColor);
}

Tween PetDemandBarView::TweenLevel(const PetDemand& demand, float duration) {
    // Sprites cannot be blended by a colour tween, so they change at once and only the colour
    // takes the given duration.
    ShowPictures(demand);
    return TweenColor(*_progressImage, demand.ProgressColor, duration);
}

void PetDemandBarView::ShowPictures(const PetDemand& demand) {
    _progressImage->SetSprite(demand.ProgressImage);
    _stateIcon->SetSprite(demand.StatusImage);
}

DESCRIBE(PetDemandBarView) {
    type.Field("_progressImage", &PetDemandBarView::_progressImage)
        .Field("_progress", &PetDemandBarView::_progress)
        .Field("_stateIcon", &PetDemandBarView::_stateIcon);
}

}  // namespace Fernhollow
