/*
 * Slides the content sideways by whole page widths and tells listeners when a change starts and
 * ends.
 */
#include "Game/Dialogs/Messenger/PageSnapper.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

void PageSnapper::GoToPage(int page) {
    // Set before the event, so listeners already read the new page.
    _page = page;
    OnChangeStart();
    _slide.Kill();
    // At a width of 800, page 1 puts the content at -800.
    _slide = TweenAnchoredAxis(*_content, 0, -GetObject().Size().x * static_cast<float>(page), _duration)
                 .SetEase(Ease::OutCubic)
                 .OnComplete(this, [this] { OnChangeEnd(_page); });
    if (!IsActiveAndEnabled()) _slide.Complete();
}

DESCRIBE(PageSnapper) {
    type.Field("_content", &PageSnapper::_content).Field("_duration", &PageSnapper::_duration);
}

}  // namespace Fernhollow
