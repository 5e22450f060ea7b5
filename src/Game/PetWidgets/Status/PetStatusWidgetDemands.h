#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Sequence.h"

namespace Fernhollow::Engine {
class Image;
class Slider;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PetDemand;

/// The status widget's bar for a pet's first demand.
class PetStatusWidgetDemands final : public Component {
public:
    void Reinitialize(const std::vector<Ref<PetDemand>>& demands);
    /// Moves the bar to where the demand stands now.
    Sequence CreateProgressTweenSequence();

private:
    friend Description<PetStatusWidgetDemands>;

    void ShowLevel();

    Weak<Slider> _progressSlider;
    Weak<Image> _progressImage;
    Weak<Image> _stateIcon;
    float _progressTweenDurationTime = 1;
    /// An evolution replaces the demands.
    Weak<PetDemand> _currentDemand;
    Sequence _progressSequence;
};

}  // namespace Fernhollow
