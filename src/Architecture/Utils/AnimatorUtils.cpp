/*
 * Lists an animator's clips by name, and plays a state while timing it by the clip's length rather
 * than by asking the animator.
 */
#include "Architecture/Utils/AnimatorUtils.h"

#include "Engine/Animation/Animator.h"

namespace Fernhollow::AnimatorUtils {

std::optional<std::vector<std::string>> GetAvailableAnimations(const Animator* animator, bool includeEmpty) {
    if (!animator) return std::nullopt;
    std::vector<std::string> names;
    if (includeEmpty) names.emplace_back();
    for (const AnimationClip& clip : animator->clips) names.push_back(clip.name);
    return names;
}

Task<> PlayRoutine(Animator& animator, std::string name, std::function<void()> callback) {
    animator.Play(name);
    float length = 0;
    for (const AnimationClip& clip : animator.clips) {
        // Among clips of the same name the longest sets the wait: lengths of 0.5 and 1.2 give 1.2
        // seconds.
        if (clip.name == name) length = std::max(length, clip.Length());
    }
    if (length > 0) co_await Seconds(length);
    if (callback) callback();
}

}  // namespace Fernhollow::AnimatorUtils
