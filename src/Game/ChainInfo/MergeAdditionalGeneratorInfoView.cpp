/*
 * Shows three icons for two seconds and then hides itself, unless the close button hides it
 * sooner. Each new showing starts the countdown afresh.
 */
#include "Game/ChainInfo/MergeAdditionalGeneratorInfoView.h"

#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void MergeAdditionalGeneratorInfoView::WhenWoken() {
    _closeButton->OnClick.Add(this, &MergeAdditionalGeneratorInfoView::HandleCloseClick);
}

void MergeAdditionalGeneratorInfoView::ShowWithIcons(Sprite* additional, Sprite* current, Sprite* item) {
    _additionalGenerator->SetSprite(additional);
    _currentGenerator->SetSprite(current);
    _currentItem->SetSprite(item);
    GetObject().SetActive(true);
    // The earlier countdown has to end first, or a hint shown again after 1.5 seconds would vanish
    // half a second later.
    _hiding.Stop();
    _hiding = HideSoon();
}

Routine MergeAdditionalGeneratorInfoView::HideSoon() {
    co_await Seconds(2);
    // If the button was used first, this only sets the same hidden state again.
    HandleCloseClick();
}

DESCRIBE(MergeAdditionalGeneratorInfoView) {
    using Self = MergeAdditionalGeneratorInfoView;
    type.Field("_additionalGenerator", &Self::_additionalGenerator)
        .Field("_currentGenerator", &Self::_currentGenerator)
        .Field("_currentItem", &Self::_currentItem)
        .Field("_closeButton", &Self::_closeButton);
}

}  // namespace Fernhollow
