/*
 * Draws one reward with views that are reused through a pool. A spawn sets the parent, icon, count
 * and background anew, so that nothing from the view's last use remains visible.
 */
#include "Game/RewardHolder/RewardView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void RewardView::Pool::Reinitialize(SceneObject& parent, Sprite* icon, int count, bool disableBack, RewardView& view) {
    view.GetObject().SetParent(&parent, false);
    view.SetIcon(icon);
    view.SetCount(count);
    view.DisableBack(disableBack);
}

void RewardView::SetIcon(Sprite* sprite) {
    _icon->SetSprite(sprite);
}

void RewardView::SetCount(int count) {
    // Set both ways, because a reused view may have hidden its label: 1 shows the icon alone, 2
    // shows the label with "2".
    _count->GetObject().SetActive(count > 1);
    if (count > 1) _count->SetText(std::to_string(count));
}

void RewardView::DisableBack(bool disable) {
    _back->SetEnabled(!disable);
}

DESCRIBE(RewardView) {
    type.Field("_back", &RewardView::_back).Field("_icon", &RewardView::_icon).Field("_count", &RewardView::_count);
}

}  // namespace Fernhollow
