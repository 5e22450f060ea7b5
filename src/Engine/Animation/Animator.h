#pragma once

#include "Engine/Animation/PoseKeys.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

/// One state of an `Animator`.
struct AnimationClip {
    std::string name;
    bool loop = false;
    /// The state that follows when it ends; without one it stays at its end.
    std::string next;
    /// By the path from the animator's object, which is "." itself. Alpha goes to an object's group, else its graphic.
    OrderedMap<std::string, PoseKeys> objects;

    /// The time of the last key.
    float Length() const;
};

/// Plays one of its named clips on the objects below it, in game time. An object's resting pose is the one it has when
/// a clip takes hold of it, and it goes back to that when the clip lets go.
class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    /// Played whenever the component is enabled with nothing else asked for.
    std::string defaultState;

    /// From its start, which shows at once. An unknown name is logged and changes nothing.
    void Play(std::string_view state);
    /// Empty when none is playing or holding its end.
    std::string_view CurrentState() const;

private:
    struct Target {
        Weak<SceneObject> object;
        const PoseKeys* keys;
        Pose rest;
    };

    void WhenEnabled() override;
    void WhenDisabled() override { LetGo(); }
    void Update() override;

    void LetGo();
    void Show() const;

    const AnimationClip* _clip = nullptr;
    std::vector<Target> _targets;
    float _time = 0;
};

}  // namespace Fernhollow::Engine
