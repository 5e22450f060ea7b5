#pragma once

#include "Engine/Object/Event.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

/// Where the finger is, in screen pixels, and whether its gesture is still a tap.
using DragInputDelegate = Event<Vec2 /*screenCoordinate*/, bool /*isClick*/>;

/// The finger on the board, whatever widgets lie under it.
class IMergeDragInput : public virtual Object {
public:
    virtual void Enable() = 0;
    /// A press in progress is released first.
    virtual void Disable() = 0;

    DragInputDelegate DragBegin;
    DragInputDelegate DragEnd;
    DragInputDelegate DragUpdate;
};

}  // namespace Fernhollow
