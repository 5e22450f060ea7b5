#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class PetHUDController;
class SlotViewModel;

/// The base of the links between the pets screen's current page and the panels that its HUD does not feed itself.
class PageLinks : public Component {
protected:
    /// An override calls this first.
    void WhenWoken() override;
    virtual void ShowPage(SlotViewModel& page) = 0;

private:
    friend Description<PageLinks>;

    Weak<PetHUDController> _hud;
};

}  // namespace Fernhollow
