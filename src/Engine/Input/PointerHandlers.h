#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Object/Ref.h"

/// What a component implements to hear of the pointer. An event goes to the nearest object, from the graphic that was
/// hit upwards, with an enabled handler for it, and there to every such handler.
namespace Fernhollow::Engine {

class SceneObject;

struct PointerEvent : Touch {
    /// The object whose graphic was pressed or scrolled over.
    Weak<SceneObject> target;
    /// Notches of the wheel; y is positive away from the player.
    Vec2 scroll{0};

    /// The pointer in the object's own space.
    Vec2 PositionIn(const SceneObject& object) const;
    Vec2 DeltaIn(const SceneObject& object) const;
};

class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that was pressed, wherever the release is, and early when another object's drag takes over.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Claims drags for its object; only an object with one hears of their beginning and end.
class IDragHandler : public virtual Object {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;

    /// A finger came down that may go on to drag. True when that alone did something (it caught a moving list), so
    /// that it presses nothing.
    virtual bool CatchPress() { return false; }
    /// False leaves a drag that sets out in this direction to a handler further up, if one is suited to it.
    virtual bool SuitsDrag(Vec2 /*direction*/) const { return true; }
};

class IBeginDragHandler : public virtual Object {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler : public virtual Object {
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler : public virtual Object {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Fernhollow::Engine
