#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Pets/Evolution/GiftProgress.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class Pet;
class PetGiftContentView;
class PetsInteractionManager;
class PetsSettings;

/// A pet's level and its way to the next gift, whose contents a tap shows. It follows the pet by itself.
class PetStateEvolutionView final : public Component {
public:
    void Construct(PetsInteractionManager& petsInteractionManager, UIBlocker& uiBlocker, AssetsManager& assetsManager);

    void SetData(Pet* pet);
    void UpdateData();
    void UpdateProgress(bool smooth, bool forceInit);
    void UpdateGift();
    void UpdateEvolutionState();

private:
    friend Description<PetStateEvolutionView>;

    Task<> HandleRewardsChanged();
    void HandleInteractionChanged(const std::string& petID);

    Weak<AbstractEvolutionProgressBar> _evolutionProgressBar;
    Ref<Sprite> _defaultGiftSprite;
    Weak<Image> _gift;
    Weak<Label> _giftCount;
    Weak<PetGiftContentView> _giftContentView;
    Weak<Image> _evolutionStateImage;

    Weak<UIBlocker> _uiBlocker;
    Weak<PetsSettings> _petsSettings;
    Ref<Pet> _pet;
    GiftProgress _progress;
};

}  // namespace Fernhollow
