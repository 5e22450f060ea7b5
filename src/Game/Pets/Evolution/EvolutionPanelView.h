#pragma once

#include "Engine/System/Maths/Color.h"
#include "Game/Pets/Evolution/GiftProgress.h"
#include "Game/Pets/HUD/BannerView.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;

/// A pet's face and its way to the next gift. It goes away at the end of the level.
class EvolutionPanelView final : public BannerView {
public:
    void SetData(Pet* pet, int totalInteractionCount);
    void SetTotalInteractionCount(int count);
    int GetInteractionCount() const;

    void UpdateData();
    void UpdateProgress(bool smooth, bool forceInit = false);
    void UpdateAvatar();
    void UpdateGift();
    void UpdateVisibility();
    void UpdateMoodColor(const Color& color);

private:
    friend Description<EvolutionPanelView>;

    Ref<Sprite> _defaultGiftSprite;
    Weak<Image> _avatar;
    Weak<Image> _moodBack;
    Weak<AbstractEvolutionProgressBar> _evolutionProgressBar;
    Weak<Image> _gift;
    Weak<Label> _giftCount;

    Ref<Pet> _pet;
    GiftProgress _progress;
    int _totalInteractionCount = 0;
};

}  // namespace Fernhollow
