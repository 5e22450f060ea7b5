#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Sequence.h"

namespace Fernhollow {

class PetDemand;

/// The base of the bars that follow one of a pet's needs, and glide to each new value.
class DemandBar : public Component {
public:
    virtual void Reinitialize(PetDemand& demandData);
    void SetProgress(bool noAnimation = false);
    Sequence CreateProgressTweenSequence();

protected:
    virtual float ShownProgress() const = 0;
    virtual void ShowProgress(float progress) = 0;
    /// The pictures and colours of the need's level, at once.
    virtual void ShowLevel(const PetDemand& demand) = 0;
    /// The same, with the colour fading over.
    virtual Tween TweenLevel(const PetDemand& demand, float duration) = 0;

private:
    friend Description<DemandBar>;

    void WhenEnabled() override { Follow(_demand); }
    void WhenDisabled() override;

    void Follow(PetDemand* demand);

    float progressTweenDurationTime = 1;
    /// In per cent of the bar.
    float minDeltaForAnimation = 0.01f;

    Ref<PetDemand> _demand;
    Sequence _progressSequence;
    float _previousProgressValue = 0;
};

}  // namespace Fernhollow
