/*
 * Ties a pet and room editor to whichever page ShowPage is handed: the page's slot decides whether
 * the editor's object is active and which data it gets. The editor's own show and hide events,
 * hooked up on waking, switch the listed scene objects off and on again.
 */
#include "sandbox/Wardrobe/EditorLinks.h"

#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Editor/CustomizationPetAndRoomController.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

void EditorLinks::WhenWoken() {
    PageLinks::WhenWoken();
    _editor->OnShow.Add(this, [this] { SetPagesActive(false); });
    _editor->OnHide.Add(this, [this] { SetPagesActive(true); });
}

void EditorLinks::ShowPage(SlotViewModel& page) {
    // A locked slot leaves the editor's object inactive, though its data is still set.
    _editor->GetObject().SetActive(page.Slot().Unlocked());
    _editor->SetData(page.Slot().ID(), ResidentOf(&page.Slot()));
}

void EditorLinks::SetPagesActive(bool active) {
    for (SceneObject* part : _hiddenWhileEditing) part->SetActive(active);
}

DESCRIBE(EditorLinks) {
    type.Field("_editor", &EditorLinks::_editor).Field("_hiddenWhileEditing", &EditorLinks::_hiddenWhileEditing);
}

}  // namespace Fernhollow
