#pragma once

#include "sandbox/Pets/PageLinks.h"

namespace Fernhollow {

class CustomizationPetAndRoomController;

/// Keeps the editor on the pets screen's current page, and clears the pages and their panels away while it is open.
class EditorLinks final : public PageLinks {
private:
    friend Description<EditorLinks>;

    void WhenWoken() override;
    void ShowPage(SlotViewModel& page) override;
    void SetPagesActive(bool active);

    Weak<CustomizationPetAndRoomController> _editor;
    std::vector<Weak<SceneObject>> _hiddenWhileEditing;
};

}  // namespace Fernhollow
