/*
 * Shows the reward button while the pet has a reward ready, and forwards its clicks.
 */
#include "Game/Pets/Status/ReadyToGetRewardView.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void ReadyToGetRewardView::WhenEnabled() {
    GetRewardBtn->OnClick.Add(this, [this] { OnGetRewardClicked(); });
}

void ReadyToGetRewardView::WhenDisabled() {
    // The handle is weak, and the button may already be gone when the view is disabled during
    // teardown.
    if (GetRewardBtn) GetRewardBtn->OnClick.RemoveAll(this);
}

void ReadyToGetRewardView::SetData(Pet* pet) {
    _pet = pet;
    UpdateVisibility();
}

void ReadyToGetRewardView::UpdateVisibility() {
    // This switches the view's own object, so hiding it also drops the click subscription until it
    // is shown again.
    GetObject().SetActive(_pet && _pet->IsReadyToGetReward());
}

DESCRIBE(ReadyToGetRewardView) {
    type.Field("GetRewardBtn", &ReadyToGetRewardView::GetRewardBtn);
}

}  // namespace Fernhollow
