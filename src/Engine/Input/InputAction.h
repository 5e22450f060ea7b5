#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/Touch.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

enum class InputControl { Press, Position };

/// Follows one finger, the first to come down, whatever widgets lie under it. It is off until `Enable`, and ignores a
/// touch that began before that.
///
/// A `Press` action is started when the finger comes down, performed once it has been held for `HoldTime`, and
/// canceled when it lifts. A `Position` action is performed whenever the finger moves.
class InputAction final : public virtual Object {
public:
    InputAction() = default;
    InputAction(std::string name, InputControl control) : Name(std::move(name)), Control(control) {}

    void Enable();
    /// A press in progress is canceled first, so that nothing is left held.
    void Disable();
    bool Enabled() const { return _enabled; }

    /// The finger's position in screen pixels; during `Canceled`, where it lifted.
    Vec2 ReadPosition() const;

    Event<> Started;
    Event<> Performed;
    Event<> Canceled;

    std::string Name;
    InputControl Control = InputControl::Press;
    /// In real seconds; 0 never performs.
    float HoldTime = 0.6f;

private:
    void HandlePressed(const Touch& touch);
    void HandleMoved(const Touch& touch);
    void HandleReleased(const Touch& touch);
    void CheckHold();
    void EndPress();

    bool _enabled = false;
    std::optional<int> _finger;
    std::optional<float> _holdEnds;
};

/// Actions that belong together. Unless content says otherwise they are "Position" and "Click".
struct InputActionSet {
    std::vector<Ref<InputAction>> Actions{New<InputAction>("Position", InputControl::Position),
                                          New<InputAction>("Click", InputControl::Press)};

    /// Throws when there is none of that name.
    InputAction& FindAction(std::string_view name) const;
};

}  // namespace Fernhollow::Engine
