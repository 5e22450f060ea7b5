/*
 * Finds who should hear of a touch by walking up the scene from the topmost graphic, and remembers
 * them in one gesture for each touch id. `Press` fills the gesture in, `Move` turns it into a drag
 * once the finger has gone far enough, and `Release` removes it and settles whether it was a
 * click. Sending to a null object does nothing, so a role that nobody took needs no check of its
 * own.
 */
#include "Engine/Input/PointerDispatcher.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {
namespace {

constexpr float DragThresholdShareOfHeight = 0.01f;

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (Component* component : object->Components()) {
        Handler* handler = component->As<Handler>();
        // Disabled components do not count, so `Nearest` passes over an object whose handlers are
        // all disabled.
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(object)) Guarded([&] { (handler->*method)(event); });
}

SceneObject* ObjectAt(Vec2 position) {
    Graphic* graphic = Renderer::Current().TopGraphicAt(position);
    return graphic ? &graphic->GetObject() : nullptr;
}

/// A button that takes clicks keeps its press from whatever is above it.
SceneObject* PressedBy(SceneObject* target, SceneObject* clickable) {
    SceneObject* pressed = Nearest<IPointerDownHandler>(target);
    // Take a button that only handles clicks, inside a panel that handles presses: the button is
    // returned, `Send` finds no press handler on it, and the panel hears nothing.
    return pressed && (!clickable || pressed->IsInside(*clickable)) ? pressed : clickable;
}

SceneObject* DraggedBy(SceneObject* target, Vec2 direction) {
    const auto suits = [direction](const IDragHandler* handler) { return handler->SuitsDrag(direction); };
    for (SceneObject* object = target; object; object = object->Parent()) {
        if (std::ranges::any_of(HandlersOn<IDragHandler>(object), suits)) return object;
    }
    // No handler suits the direction, so the nearest one gets the drag after all. A sideways drag
    // on a list that suits only vertical ones goes to a sideways handler above it, or to the list
    // if there is none.
    return Nearest<IDragHandler>(target);
}

}  // namespace

float PointerDispatcher::DragThreshold() {
    // On a screen 1080 pixels high this is 10.8 pixels.
    return static_cast<float>(Device::Current().ScreenSize().y) * DragThresholdShareOfHeight;
}

void PointerDispatcher::Press(const Touch& touch) {
    SceneObject* target = ObjectAt(touch.position);
    Gesture& gesture = _gestures[touch.id] = {.target = target};
    // A caught press leaves `pressed` and `clickable` empty, so its release cannot click, but
    // `target` is kept and a drag can still begin.
    if (std::ranges::any_of(HandlersOn<IDragHandler>(Nearest<IDragHandler>(target)), &IDragHandler::CatchPress)) return;

    gesture.clickable = Nearest<IPointerClickHandler>(target);
    gesture.pressed = PressedBy(target, gesture.clickable);
    Send(gesture.pressed, &IPointerDownHandler::OnPointerDown, {touch, target});
}

void PointerDispatcher::Move(const Touch& touch) {
    const auto found = _gestures.find(touch.id);
    if (found == _gestures.end()) return;
    // Handlers work on a copy, because one may interrupt the touch.
    Gesture gesture = found->second;
    const PointerEvent event{touch, gesture.target};
    // The distance is measured from the press, not from the last move, so slow movement adds up.
    // Once `wandered` is set it stays set, even if the finger returns or nothing takes the drag.
    if (!gesture.wandered && glm::distance(touch.position, touch.pressPosition) >= DragThreshold()) {
        BeginDrag(gesture, event);
        // `Release` has removed the gesture if a handler interrupted the touch; storing the copy
        // would bring it back to life.
        if (!_gestures.contains(touch.id)) return;
        _gestures[touch.id] = gesture;
    }
    // The move that begins a drag also delivers its first `OnDrag`.
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Release(const Touch& touch) {
    // Taken out of the map before any handler runs, so that a nested release of this touch finds
    // nothing to do.
    const auto entry = _gestures.extract(touch.id);
    if (!entry) return;
    const Gesture& gesture = entry.mapped();
    const PointerEvent event{touch, gesture.target};
    // Settled before `OnPointerUp` is sent, because its handlers may change what lies under the
    // finger.
    const bool clicked = EndsInClick(gesture, event);
    Send(gesture.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (clicked) Send(gesture.clickable, &IPointerClickHandler::OnPointerClick, event);
    Send(gesture.dragged, &IEndDragHandler::OnEndDrag, event);
}

void PointerDispatcher::Scroll(Vec2 position, Vec2 notches) {
    const PointerEvent event{{.position = position}, ObjectAt(position), notches};
    Send(Nearest<IScrollHandler>(event.target), &IScrollHandler::OnScroll, event);
}

void PointerDispatcher::BeginDrag(Gesture& gesture, const PointerEvent& event) {
    gesture.wandered = true;
    gesture.dragged = DraggedBy(gesture.target, event.position - event.pressPosition);
    if (!gesture.dragged) return;
    // Dragging another object rules out the click. An object that takes both keeps both, and is
    // still clicked if the finger lifts over it.
    if (gesture.clickable != gesture.dragged) gesture.clickable = nullptr;
    if (gesture.pressed != gesture.dragged) {
        // Emptying `pressed` keeps `Release` from sending a second `OnPointerUp`.
        Send(std::exchange(gesture.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    Send(gesture.dragged, &IBeginDragHandler::OnBeginDrag, event);
}

bool PointerDispatcher::EndsInClick(const Gesture& gesture, const PointerEvent& event) {
    if (!gesture.clickable || event.interrupted) return false;
    if (Nearest<IPointerClickHandler>(ObjectAt(event.position)) == gesture.clickable) return true;
    // A pressed button shrinks, and so may slip from under a finger that rests on its edge; but what has come over it
    // since, a window say, takes the release.
    const SceneObject* under = ObjectAt(event.position);
    // The miss is forgiven only when the finger is outside the target's rectangle, with nothing
    // there or only something that contains the target. Inside the rectangle the target did not
    // slip away, so something else took the release.
    return !gesture.wandered && gesture.target && (!under || gesture.target->IsInside(*under)) &&
           !gesture.target->LocalRect().Contains(event.PositionIn(*gesture.target));
}

}  // namespace Fernhollow::Engine
