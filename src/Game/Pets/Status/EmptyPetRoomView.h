/*
 * Declares a pooled button that subscribes to clicks on waking and gets its action separately at
 * each spawn.
 */
#pragma once

#include <functional>

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// The button of a room that nobody lives in.
class EmptyPetRoomView final : public Component {
public:
    using Action = std::function<void()>;

    struct Pool final : ComponentPool<EmptyPetRoomView, SceneObject&, Action> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, Action onClick, EmptyPetRoomView& view) override;
        // Releases what the action captured, and leaves a click on a despawned view without
        // effect.
        void OnDespawned(EmptyPetRoomView& view) override { view._onClick = nullptr; }
    };

private:
    friend Description<EmptyPetRoomView>;

    void WhenWoken() override;

    Weak<Button> _button;
    // May be empty, so it is tested before each call.
    Action _onClick;
};

}  // namespace Fernhollow
