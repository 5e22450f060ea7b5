/*
 * Spawns a widget from YAML and works it through the current Input, taking points in world space
 * and turning them into screen points; helpers that send pointer events then run Frames(), so a
 * test can check the result straight away.
 */
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

/// Builds widgets from the game's kit, and works them with a finger.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { MountGameContent(); }

    template <class T>
    T& Make(const std::string& yaml) {
        SceneObject& object = Spawn(yaml);
        Frames();
        return *Weak<T>(object.GetComponent<T>());
    }

    static Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen(world); }

    void Tap(Vec2 world) {
        input.PointerDown(OnScreen(world));
        input.PointerUp(OnScreen(world));
        Frames();
    }
    void Tap(const SceneObject& object) { Tap(object.WorldRect().Center()); }

    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        input.PointerDown(OnScreen(from));
        // The steps are equal and the last lands exactly on `to`: with 10 frames, frame 3 is at
        // 0.3 of the way. LetGo() lifts the finger from there.
        for (int frame = 1; frame <= frames; ++frame) {
            input.PointerMove(OnScreen(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
            Frames();
        }
    }
    void LetGo() {
        input.PointerUp(input.PointerPosition());
        Frames();
    }

    Input& input = Input::Current();
};

}  // namespace Fernhollow
