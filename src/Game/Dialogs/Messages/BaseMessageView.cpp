#include "Game/Dialogs/Messages/BaseMessageView.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void BaseMessageView::Init(MessageData& data) {
    _data = data;
    if (std::exchange(data.NeedShowAnimation, false) && _showAnimation) _showAnimation->Play();
}

void BaseMessageView::OnFree() {
    // The next entry must not inherit a row that is half faded in.
    if (_showAnimation) _showAnimation->sequence.Complete();
}

DESCRIBE(BaseMessageView) {
    type.Field("_showAnimation", &BaseMessageView::_showAnimation)
        .Field("_contentHeight", &BaseMessageView::_contentHeight);
}

}  // namespace Fernhollow
