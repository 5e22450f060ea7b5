#pragma once

#include <string>

#include "Engine/Object/Ref.h"

namespace Fernhollow {
namespace Engine {
class LayoutElement;
class SceneObject;
}  // namespace Engine

/// A view that a `RecycleScroller` shows one item with.
class IRecycleScrollerCellView : public virtual Object {
public:
    virtual SceneObject& RectTransform() const = 0;
    virtual void RefreshCellView() {}

    /// The one on the view's object, which is given one if it has none.
    LayoutElement& GetLayoutElement();

    bool Active() const { return _active; }
    /// Switches the view's object on or off too.
    void SetActive(bool active);

    std::string CellIdentifier;
    /// The place in the scroller's table, which holds several copies of the data when it loops.
    int CellIndex = 0;
    int DataIndex = 0;

private:
    Weak<LayoutElement> _layoutElement;
    bool _active = false;
};

}  // namespace Fernhollow
