/*
 * Ties a list entry to its chain and turns a press of its button into OnClick with the chain's ID.
 * Init has to come before the first click, because HandleClick reads the stored chain.
 */
#include "Core/Dialogs/ChainList/BaseChainView.h"

#include "Core/Dialogs/DialogChainData.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void BaseChainView::Init(DialogChainData& chain) {
    _data = chain;
}

void BaseChainView::PlayShowAnimation() {
    if (_animator) _animator->Play();
}

void BaseChainView::HandleClick() {
    OnClick(_data->ID());
}

void BaseChainView::WhenWoken() {
    // The button is looked up on this same object; an entry without one simply raises no clicks
    // from here.
    if (auto* button = GetObject().GetComponent<Button>()) button->OnClick.Add(this, &BaseChainView::HandleClick);
}

DESCRIBE(BaseChainView) {
    type.Field("_animator", &BaseChainView::_animator);
}

}  // namespace Fernhollow
