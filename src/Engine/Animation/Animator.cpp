/*
 * Plays keyframed clips on scene objects. `Play` finds the clip's objects and records their
 * resting poses, `Update` moves the time on, and `Show` works out each pose afresh from the
 * resting one, so nothing adds up from frame to frame. `LetGo` puts the resting poses back. The
 * current clip and the targets' keys are pointers into `clips`, so that list must not be changed
 * while a clip is held.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphic.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {
namespace {

Pose PoseOf(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    const auto* graphic = object.GetComponent<Graphic>();
    // The same order of preference as in `SetAlpha`, so a resting alpha goes back to where it was
    // read. An object with neither counts as opaque.
    const float alpha = group ? group->Alpha() : graphic ? graphic->Alpha() : 1;
    return {object.AnchoredPosition(), object.Rotation(), object.Scale(), alpha};
}

void SetAlpha(const SceneObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(alpha);
}

/// Writes only what has keys, so a layout can go on placing an object that merely pulses.
void SetPose(SceneObject& object, const PoseKeys& keys, const Pose& pose) {
    // Position is written whole: with keys for x alone, y is set to its resting value.
    if (!keys.x.empty() || !keys.y.empty()) object.SetAnchoredPosition(pose.position);
    if (!keys.rotation.empty()) object.SetRotation(pose.rotation);
    if (keys.Scales()) object.SetScale(pose.scale);
    if (!keys.alpha.empty()) SetAlpha(object, pose.alpha);
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    for (const auto& [path, keys] : objects) length = std::max(length, keys.LastKeyTime());
    return length;
}

void Animator::Play(std::string_view state) {
    const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
    if (clip == clips.end()) return Console::Error(fmt::format("{} has no state '{}'", GetObject().Path(), state));

    // Must come before the poses are read below, or the last clip's animated pose would be taken
    // for the resting one.
    LetGo();
    _clip = &*clip;
    _time = 0;
    for (const auto& [path, keys] : clip->objects) {
        if (SceneObject* object = path == "." ? &GetObject() : GetObject().Find(path)) {
            _targets.push_back({object, &keys, PoseOf(*object)});
        } else {
            // A missing object is only logged; the rest of the clip still plays.
            Console::Error(fmt::format("{} has no '{}' to animate", GetObject().Path(), path));
        }
    }
    Show();
}

std::string_view Animator::CurrentState() const {
    return _clip ? _clip->name : std::string_view();
}

void Animator::WhenEnabled() {
    // A clip started before the component was enabled is kept. Disabling lets go of the clip, so
    // enabling again starts the default.
    if (!_clip && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (!_clip) return;
    const float length = _clip->Length();
    // A clip that has reached its end holds it, with no more writes to its objects. A looping clip
    // never gets there, as its time wraps below the length.
    if (_time >= length) return;
    _time = AnimationTime(_time + Time::Delta(), length, _clip->loop);
    Show();
    // The last pose is shown first. The next clip starts from 0, and time beyond the end is not
    // carried over.
    if (_time >= length && !_clip->next.empty()) Play(_clip->next);
}

void Animator::LetGo() {
    for (const Target& target : _targets) {
        // The reference is weak, so an object destroyed during the clip is skipped.
        if (target.object) SetPose(*target.object, *target.keys, target.rest);
    }
    _targets.clear();
    _clip = nullptr;
}

void Animator::Show() const {
    for (const Target& target : _targets) {
        Pose pose = target.rest;
        target.keys->Apply(target.rest, _time, pose);
        if (target.object) SetPose(*target.object, *target.keys, pose);
    }
}

DESCRIBE(AnimationClip) {
    type.Field("name", &AnimationClip::name)
        .Field("loop", &AnimationClip::loop)
        .Field("next", &AnimationClip::next)
        .Field("objects", &AnimationClip::objects);
}

DESCRIBE(Animator) {
    type.Field("clips", &Animator::clips).Field("defaultState", &Animator::defaultState);
}

}  // namespace Fernhollow::Engine
