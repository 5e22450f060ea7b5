/*
 * The public calls only append closures to `_queue`; `PlayBack` runs them in the input phase, or
 * at once from `ReleaseAll`, and only then do `_touches` and the leading position change. `Press`,
 * `Move` and `Release` each update that state first, then raise the public event, then pass the
 * touch to the dispatcher.
 */
#include "Engine/Input/Input.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Application.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {

Input& Input::Current() {
    return PerRun<Input>();
}

Input::Input() {
    Runtime::On(Phase::Input).Add(this, &Input::PlayBack);
    Application::Current().OnFocus.Add(this, [this](bool focused) {
        if (!focused) ReleaseAll();
    });
    Application::Current().OnPause.Add(this, [this](bool paused) {
        if (paused) ReleaseAll();
    });
}

void Input::PointerDown(Vec2 position, int id) {
    _queue.emplace_back([=, this] { Press(position, id); });
}

void Input::PointerMove(Vec2 position, int id) {
    _queue.emplace_back([=, this] { Move(position, id); });
}

void Input::PointerUp(Vec2 position, int id) {
    // `Release` takes its position from the stored touch, so this move must bring it to the
    // lifting point first.
    PointerMove(position, id);
    _queue.emplace_back([=, this] { Release(id, false); });
}

void Input::Scroll(Vec2 position, Vec2 notches) {
    _queue.emplace_back([=] { PointerDispatcher::Scroll(position, notches); });
}

void Input::Type(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] { OnText.RaiseGuarded(text); });
}

void Input::PressKey(EditKey key) {
    _queue.emplace_back([=, this] { OnKey.RaiseGuarded(key); });
}

void Input::ReleaseAll() {
    // A press that is still queued would otherwise begin after its interruption.
    PlayBack();
    while (!_touches.empty()) Release(_touches.back().id, true);
}

void Input::PlayBack() {
    while (!_queue.empty()) {
        // Taken off the queue before it runs, so that a handler calling `ReleaseAll`, which plays
        // back again, does not repeat it.
        const auto action = std::move(_queue.front());
        _queue.pop_front();
        Guarded(action);
    }
}

void Input::Press(Vec2 position, int id) {
    // A second press with an id that is still down interrupts the first, which keeps the ids in
    // `_touches` unique.
    Release(id, true);
    if (_touches.empty()) {
        _leadId = id;
        _leadPosition = position;
    }
    const Touch touch{.id = id, .position = position, .pressPosition = position};
    _touches.push_back(touch);
    OnPressed.RaiseGuarded(touch);
    _dispatcher.Press(touch);
}

void Input::Move(Vec2 position, int id) {
    // With fingers 1 and 2 down and 1 leading, a move of 2 leaves the position alone, even after 1
    // has lifted.
    if (id == _leadId || _touches.empty()) _leadPosition = position;
    Touch* held = FindTouch(id);
    if (!held || held->position == position) return;
    held->delta = position - held->position;
    held->position = position;
    // Copied, because a listener may release the touch and leave `held` dangling.
    const Touch touch = *held;
    OnMoved.RaiseGuarded(touch);
    _dispatcher.Move(touch);
}

void Input::Release(int id, bool interrupted) {
    const Touch* held = FindTouch(id);
    if (!held) return;
    const Touch touch{id, held->position, Vec2(0), held->pressPosition, interrupted};
    // Erased before anyone is told, so a nested release of the same id finds nothing and
    // `ReleaseAll` comes to an end.
    _touches.erase(_touches.begin() + (held - _touches.data()));
    OnReleased.RaiseGuarded(touch);
    _dispatcher.Release(touch);
}

Touch* Input::FindTouch(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

}  // namespace Fernhollow::Engine
