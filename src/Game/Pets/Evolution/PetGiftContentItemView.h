/*
 * Declares the pooled entry that PetGiftContentView locks for a gift element with an icon and
 * frees when the gift changes.
 */
#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// One thing that a gift holds.
class PetGiftContentItemView final : public PoolableBehaviour<PetGiftContentItemView> {
public:
    struct InitParams {
        Sprite* IconSprite;
        int Amount;
    };

    // Sets both the icon and the amount, so neither remains from the entry's last use.
    void Init(const InitParams& initParams);
    void SetAmountText(int amount);

private:
    friend Description<PetGiftContentItemView>;

    Weak<Image> _itemIcon;
    Weak<Label> _itemsCountText;
};

}  // namespace Fernhollow
