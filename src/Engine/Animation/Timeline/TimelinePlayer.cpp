/*
 * Runs the clips of a timeline against the game clock. Play lists them with a fresh behaviour
 * each, Update moves the position on through MoveTo, and Stop leaves those still entered. A
 * behaviour may call Play or Stop during the walk, so MoveTo holds its own share of the list and
 * gives up once the player's list has changed.
 */
#include "Engine/Animation/Timeline/TimelinePlayer.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

void TimelinePlayer::Play() {
    Stop();
    if (!timeline) return;
    _clips = std::make_shared<std::vector<RunningClip>>();
    for (const auto& track : timeline->tracks) {
        for (const auto& clip : track->clips) _clips->push_back({track, clip, clip->CreateBehaviour()});
    }
    _duration = timeline->Duration();
    _position = 0;
    _playing = true;
}

void TimelinePlayer::Stop() {
    _playing = false;
    // Taken out of the member first, so a clip that calls Stop while it is being left finds
    // nothing more to leave.
    if (const auto clips = std::exchange(_clips, nullptr)) {
        for (RunningClip& clip : *clips) clip.Leave();
    }
}

void TimelinePlayer::Update() {
    if (!_playing) return;
    const float position = _position + Time::Delta();
    if (!MoveTo(std::min(position, _duration)) || position < _duration) return;
    if (!loop) {
        // Stopped before the event is raised, so a listener may call Play without having it
        // undone.
        Stop();
        return OnStopped();
    }
    if (_duration <= 0) return;
    // With a duration of 4 and a position of 4.5, the clips have just been run to 4; now they may
    // be entered again and are moved to 0.5.
    for (RunningClip& clip : *_clips) clip.passed = false;
    MoveTo(std::fmod(position, _duration));
}

bool TimelinePlayer::MoveTo(float position) {
    const auto clips = _clips;
    _position = position;
    for (RunningClip& running : *clips) {
        if (running.passed || position < running.clip->start) continue;
        const float end = running.clip->End();
        // Never quite 0, or the next frame would look like the first.
        const float time = std::max(std::min(position, end) - running.clip->start, 1e-6f);
        // A clip that starts at 1, seen at 1.5 and then at 2, gets the frames {0, 0.5} and {0.5,
        // 1}.
        running.frame = {std::exchange(running.inside, true) ? running.frame.time : 0, time};
        Guarded([&] { running.behaviour->ProcessFrame(running.frame, _bindings.ValueOr(running.track)); });
        running.passed = position >= end;
        if (running.passed) running.Leave();
        if (clips != _clips) return false;
    }
    return true;
}

void TimelinePlayer::RunningClip::Leave() {
    if (std::exchange(inside, false)) Guarded([this] { behaviour->WhenLeft(frame); });
}

DESCRIBE(TimelinePlayer) {
    type.Field("timeline", &TimelinePlayer::timeline).Field("loop", &TimelinePlayer::loop);
}

}  // namespace Fernhollow::Engine
