#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

class PrestigeManager;

/// Shows prestige as a number of full stars, and the shards of the star that is being filled.
class PrestigeCounterView final : public Component {
public:
    void SetPrestige(int prestige);

    Weak<Image> fullStarImage;
    std::vector<Ref<Sprite>> fullStarViews;
    Ref<Sprite> emptyStarSprite;

private:
    friend Description<PrestigeCounterView>;

    Weak<Label> _text;
    int _shardsInOneStar = 5;
};

/// Keeps a counter at one pet's prestige.
class PrestigeCounterController final : public Component {
public:
    void SetPetID(const std::string& petID);

private:
    friend Description<PrestigeCounterController>;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Refresh();

    Weak<PrestigeCounterView> _prestigeCounterView;
    Weak<PrestigeManager> _prestigeManager;
    std::string _petID;
};

}  // namespace Fernhollow
