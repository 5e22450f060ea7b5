#pragma once

#include "Game/Pets/HUD/BannerView.h"

namespace Fernhollow {

class Pet;
class Slot;

/// Shows over an empty room that is still locked.
class LockedSlotView final : public BannerView {
public:
    void SetData(const Slot& room, const Pet* pet);
};

/// Shows over an empty room that a pet could move into.
class UnlockedSlotView final : public BannerView {
public:
    void SetData(const Slot& room, const Pet* pet);
};

}  // namespace Fernhollow
