/*
 * Keeps a bar in step with one demand by listening to its point changes; derived classes do the
 * drawing. Small changes are shown at once and larger ones glide.
 */
#include "Game/Pets/Demands/DemandBar.h"

#include "Core/Pets/Model/PetDemand.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

void DemandBar::Reinitialize(PetDemand& demandData) {
    Follow(&demandData);
    _progressSequence.Kill();
    SetProgress(true);
}

void DemandBar::Follow(PetDemand* demand) {
    // Dropping the old subscription first also keeps enabling the component again from adding a
    // second one for the same demand.
    if (_demand) _demand->OnPointChanged.RemoveAll(this);
    _demand = demand;
    if (demand) demand->OnPointChanged.Add(this, [this] { SetProgress(); });
}

void DemandBar::WhenDisabled() {
    if (_demand) _demand->OnPointChanged.RemoveAll(this);
}

void DemandBar::SetProgress(bool noAnimation) {
    const float progress = _demand->Progress;
    if (ShownProgress() == 1 && progress >= 1) return ShowLevel(*_demand);

    // The setting is in per cent: 0.01 gives 0.0001, so a move from 0.5 to 0.50005 is shown
    // without a glide.
    const float threshold = minDeltaForAnimation / 100;
    if (!noAnimation && std::abs(progress - ShownProgress()) >= threshold) {
        // _previousProgressValue holds the target of the last glide. If the target has barely
        // moved since, the running glide is left to finish.
        if (std::abs(progress - _previousProgressValue) >= threshold) CreateProgressTweenSequence();
        return;
    }
    ShowLevel(*_demand);
    ShowProgress(progress);
    _previousProgressValue = progress;
}

Sequence DemandBar::CreateProgressTweenSequence() {
    _previousProgressValue = _demand->Progress;
    _progressSequence.Kill(true);
    const Tween glide = TweenValue(*this, ShownProgress(), _demand->Progress, progressTweenDurationTime,
                                   [this](float progress) { ShowProgress(progress); });
    _progressSequence = Sequence::Create().Append(glide).Join(TweenLevel(*_demand, progressTweenDurationTime));
    return _progressSequence;
}

DESCRIBE(DemandBar) {
    type.Field("progressTweenDurationTime", &DemandBar::progressTweenDurationTime)
        .Field("minDeltaForAnimation", &DemandBar::minDeltaForAnimation);
}

}  // namespace Fernhollow
