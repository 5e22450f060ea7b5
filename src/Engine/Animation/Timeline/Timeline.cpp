/*
 * Works out how long a timeline lasts from the latest end among its clips, and describes the
 * fields of its types.
 */
#include "Engine/Animation/Timeline/Timeline.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

float TimelineTrack::Duration() const {
    float end = 0;
    // Clips may be in any order: ends at 5 and 3 give 5, and a track without clips gives 0.
    for (const auto& clip : clips) end = std::max(end, clip->End());
    return end;
}

float Timeline::Duration() const {
    float end = 0;
    for (const auto& track : tracks) end = std::max(end, track->Duration());
    return end;
}

DESCRIBE(TimelineClip) {
    type.Field("start", &TimelineClip::start).Field("duration", &TimelineClip::duration);
}

DESCRIBE(TimelineTrack) {
    type.Field("clips", &TimelineTrack::clips);
}

DESCRIBE(Timeline) {
    type.Field("tracks", &Timeline::tracks);
}

}  // namespace Fernhollow::Engine
