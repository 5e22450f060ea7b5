#pragma once

#include "Game/Pets/Demands/DemandBar.h"

namespace Fernhollow::Engine {
class Image;
class Slider;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A need as a slider, beside a face that tells how the pet feels about it.
class PetDemandBarView final : public DemandBar {
private:
    friend Description<PetDemandBarView>;

    float ShownProgress() const override;
    void ShowProgress(float progress) override;
    void ShowLevel(const PetDemand& demand) override;
    Tween TweenLevel(const PetDemand& demand, float duration) override;

    void ShowPictures(const PetDemand& demand);

    Weak<Image> _progressImage;
    Weak<Slider> _progress;
    Weak<Image> _stateIcon;
};

}  // namespace Fernhollow
