#pragma once

#include "Engine/Tween/Sequence.h"
#include "Subsystem/Game/IScreenScrollItem.h"

namespace Fernhollow {

/// Shows one of its pages, and slides sideways to another.
class HorizontalScreenScroll : public Component {
public:
    SceneObject& RectTransform() const { return GetObject(); }
    const std::vector<Weak<IScreenScrollItem>>& Items() const { return _items; }

    /// Does nothing for an index that has no page.
    void SetStartPosition(int index);
    /// Dropped, callback and all, during another slide.
    void GoToItem(IScreenScrollItem& newItem, const Value& param, const std::function<void()>& onComplete);
    bool IsSliding() const { return _scrollSequence.IsAlive(); }

protected:
    void WhenStarted() override;

private:
    friend Description<HorizontalScreenScroll>;

    /// Puts the new page beside the current one, without moving that on the screen.
    void PrepareMove(IScreenScrollItem& newItem);
    void UpdateSize();

    int _startIndex = 0;
    Weak<SceneObject> _content;
    float _transitionTime = 0;
    Curve _transitionCurve = Curve::Linear();
    std::vector<Weak<IScreenScrollItem>> _items;

    Sequence _scrollSequence;
    Weak<IScreenScrollItem> _currentItem;
    Vec2 _screenSize{0};
};

}  // namespace Fernhollow
