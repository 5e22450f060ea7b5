/*
 * Moves a strip of content under a fixed view, so that a slide carries one page out and another
 * in. `PrepareMove` places just the two pages involved, `GoToItem` animates the strip, and the end
 * of the animation makes the new page current and hides the old one. The running sequence doubles
 * as the lock that turns down further moves.
 */
#include "Game/Navigation/HorizontalScreenScroll.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Layout/Layout.h"

namespace Fernhollow {

namespace {

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y});
}

}  // namespace

void HorizontalScreenScroll::SetStartPosition(int index) {
    if (!HasIndex(_items, index)) return;
    UpdateSize();
    _currentItem = _items[index];
    _currentItem->SetActive(true);
    SceneObject& page = _currentItem->RectTransform();
    _content->SetSizeDelta({page.SizeDelta().x, _content->SizeDelta().y});
    SetLocalX(page, 0);
    SetLocalX(*_content, 0);
}

void HorizontalScreenScroll::GoToItem(IScreenScrollItem& newItem, const Value& param,
                                      const std::function<void()>& onComplete) {
    if (IsSliding()) return;
    if (&newItem == _currentItem) {
        // No slide is needed, so the callback runs before this method returns.
        newItem.SetParam(param, false);
        if (onComplete) onComplete();
        return;
    }

    PrepareMove(newItem);
    newItem.SetParam(param, true);
    // Reads the position that `PrepareMove` has just set. With the strip at minus the page's x,
    // the page stands at the middle of the view.
    const Tween slide = TweenLocalAxis(*_content, 0, -newItem.RectTransform().LocalPosition().x, _transitionTime);
    _scrollSequence = Sequence::Create().Append(slide.SetEase(_transitionCurve));
    _scrollSequence.OnComplete(this, [this, arrived = Weak<IScreenScrollItem>(newItem), onComplete] {
        std::exchange(_currentItem, arrived)->SetActive(false);
        // Cleared before the callback, so that `IsSliding` is already false there and the callback
        // may start another slide.
        _scrollSequence = {};
        if (onComplete) onComplete();
    });
}

void HorizontalScreenScroll::WhenStarted() {
    // `UpdateSize` reads the size of this object, so pending layout has to be applied first.
    Layout::Flush();
    for (const auto& item : _items) item->SetActive(false);
    SetStartPosition(_startIndex);
}

void HorizontalScreenScroll::PrepareMove(IScreenScrollItem& newItem) {
    UpdateSize();
    SceneObject& current = _currentItem->RectTransform();
    SceneObject& next = newItem.RectTransform();
    // For a later page, both 1000 wide, `side` is 0.5: the current page goes to -500, the new one
    // to 500 and the strip to 500, so the current page still shows at 0. An earlier page mirrors
    // the signs.
    const float side = newItem.Index() < _currentItem->Index() ? -0.5f : 0.5f;
    SetLocalX(current, -side * current.Size().x);
    SetLocalX(next, side * next.Size().x);
    SetLocalX(*_content, -current.LocalPosition().x);
    // Activated only when it is in place, so it doesn't appear at its old position.
    newItem.SetActive(true);
}

void HorizontalScreenScroll::UpdateSize() {
    const Vec2 size = RectTransform().Size();
    // Stores the new size and stops if it equals the last one. The stored size starts at zero, so
    // the first real size gets through.
    if (std::exchange(_screenSize, size) == size) return;
    _content->SetSize({size.x * static_cast<float>(_items.size()), size.y});
    for (const auto& item : _items) item->RectTransform().SetSize(size);
}

DESCRIBE(HorizontalScreenScroll) {
    type.Field("_startIndex", &HorizontalScreenScroll::_startIndex)
        .Field("_content", &HorizontalScreenScroll::_content)
        .Field("_transitionTime", &HorizontalScreenScroll::_transitionTime)
        .Field("_transitionCurve", &HorizontalScreenScroll::_transitionCurve)
        .Field("_items", &HorizontalScreenScroll::_items);
}

}  // namespace Fernhollow
