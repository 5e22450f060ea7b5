/*
 * Plays one animation per numbered track on a skeleton and glides the bones into a newly chosen
 * one. SetAnimation records the choice, Advance moves the clocks and tells whether a new pose is
 * due, and Apply rebuilds the bones from the setup pose, so nothing adds up from frame to frame.
 * Tracks are applied in ascending number, as the map keeps them.
 */
#include "Engine/Animation/Skeleton/AnimationState.h"

#include "Engine/Object/Console.h"

namespace Fernhollow::Engine {

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = _skeleton->Data().FindAnimation(name);
    if (!animation) {
        return Console::Error(fmt::format("The skeleton {} has no animation '{}'", _skeleton->Data().AssetKey, name));
    }
    // Starting the same one over is how a timeline loops it, and must not hold it back.
    if (Current(track) != animation) BeginMix();
    // Stored after BeginMix, which takes an empty map to mean that nothing was playing and then
    // skips the glide.
    _tracks.insert_or_assign(track, Track{animation, loop});
    _changed = true;
}

const SkeletonAnimation* AnimationState::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.animation;
}

bool AnimationState::Advance(float seconds) {
    // Read before the mix time is lowered, so the frame in which the glide runs out still gets its
    // final pose.
    bool moved = std::exchange(_changed, false) || _mixLeft > 0;
    _mixLeft = std::max(_mixLeft - seconds, 0.0f);
    for (auto& [index, track] : _tracks) {
        const float time = AnimationTime(track.time + seconds, track.animation->length, track.loop);
        moved |= std::exchange(track.time, time) != time;
    }
    return moved;
}

void AnimationState::Apply() {
    _skeleton->SetBonesToSetupPose();
    for (const auto& [index, track] : _tracks) ApplyTrack(track);
    if (_mixLeft <= 0) return;

    const float blend = Evaluate(Ease::InOutSine, 1 - _mixLeft / mixDuration);
    for (size_t i = 0; i < _mixFrom.size(); ++i) {
        Pose& pose = _skeleton->bones[i].pose;
        pose = Pose::Blend(_mixFrom[i], pose, blend);
    }
}

// Starts from the bones as they stand, even midway through an earlier glide, so a quick change
// does not make them jump. Slots cannot glide and switch at once.
void AnimationState::BeginMix() {
    _skeleton->SetSlotsToSetupPose();
    if (_tracks.empty()) return;
    _mixFrom.clear();
    for (const Skeleton::Bone& bone : _skeleton->bones) _mixFrom.push_back(bone.pose);
    _mixLeft = mixDuration;
}

void AnimationState::ApplyTrack(const Track& track) {
    const SkeletonData& data = _skeleton->Data();
    for (const auto& [name, keys] : track.animation->bones) {
        const int bone = data.FindBoneIndex(name);
        keys.Apply(data.bones.at(bone).SetupPose(), track.time, _skeleton->bones[bone].pose);
    }
    for (const auto& [slot, keys] : track.animation->slots) {
        // The last key reached wins, so keys must be in order of time. Before the first one the
        // slot shows its own name.
        std::string_view shown = slot;
        for (const AttachmentKey& key : keys) {
            if (key.time <= track.time) shown = key.name;
        }
        _skeleton->ShowAttachment(data.FindSlotIndex(slot), shown);
    }
}

}  // namespace Fernhollow::Engine
