/*
 * Draws a pet's first demand as a slider with a level picture, a colour and a status icon.
 * Reinitialize shows the values of that moment, and CreateProgressTweenSequence later slides from
 * there to the demand's newer progress.
 */
#include "Game/PetWidgets/Status/PetStatusWidgetDemands.h"

#include "Core/Pets/Model/PetDemand.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Controls/Slider.h"

namespace Fernhollow {

void PetStatusWidgetDemands::Reinitialize(const std::vector<Ref<PetDemand>>& demands) {
    _progressSequence.Kill(true);
    // Only the first demand is shown. With an empty list the pointer becomes null and the bar
    // keeps its last look.
    _currentDemand = demands.empty() ? nullptr : demands.front().Get();
    if (!_currentDemand) return;
    ShowLevel();
    _progressSlider->SetValue(_currentDemand->Progress);
}

Sequence PetStatusWidgetDemands::CreateProgressTweenSequence() {
    _progressSequence.Kill(true);
    _progressSequence = Sequence::Create();
    // The demand may be absent or already destroyed. An empty sequence still gives the caller
    // something to join.
    if (!_currentDemand) return _progressSequence;

    const Tween slide = TweenProperty(*_progressSlider, &Slider::GetValue, &Slider::SetValue, _currentDemand->Progress,
                                      _progressTweenDurationTime);
    // The level's pictures change when the slide starts, not when the sequence is built, so the
    // old look stays until then.
    return _progressSequence.Join(slide.OnStart(this, &PetStatusWidgetDemands::ShowLevel));
}

void PetStatusWidgetDemands::ShowLevel() {
    if (!_currentDemand) return;
    _progressImage->SetSprite(_currentDemand->ProgressImage);
    _progressImage->SetColor(_currentDemand->ProgressColor);
    _stateIcon->SetSprite(_currentDemand->StatusImage);
}

DESCRIBE(PetStatusWidgetDemands) {
    type.Field("_progressSlider", &PetStatusWidgetDemands::_progressSlider)
        .Field("_progressImage", &PetStatusWidgetDemands::_progressImage)
        .Field("_stateIcon", &PetStatusWidgetDemands::_stateIcon)
        .Field("_progressTweenDurationTime", &PetStatusWidgetDemands::_progressTweenDurationTime);
}

}  // namespace Fernhollow
