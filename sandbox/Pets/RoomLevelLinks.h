#pragma once

#include "sandbox/Pets/PageLinks.h"

namespace Fernhollow::Engine {
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PriceButton;
class Slot;
class SlotsManager;

/// Names the room on screen, and sells its next level.
class RoomLevelLinks final : public PageLinks {
public:
    void Construct(SlotsManager& slotsManager);

private:
    friend Description<RoomLevelLinks>;

    void WhenWoken() override;
    void ShowPage(SlotViewModel& page) override;

    void Refresh();

    Weak<Label> _name;
    Weak<Label> _level;
    Weak<PriceButton> _levelUpButton;

    Weak<SlotsManager> _slotsManager;
    Ref<Slot> _room;
};

}  // namespace Fernhollow
