#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"

namespace Fernhollow::Engine {
class Animator;
}

namespace Fernhollow::AnimatorUtils {

/// The names of the animator's clips, after an empty one if asked for; none without an animator.
std::optional<std::vector<std::string>> GetAvailableAnimations(const Animator* animator, bool includeEmpty);

/// Plays the state and calls back when the clip of that name has had its time, or at once when there is no such clip.
/// The wait goes on when the animator is switched off, and ends silently when it is destroyed.
Task<> PlayRoutine(Animator& animator, std::string name, std::function<void()> callback = {});

}  // namespace Fernhollow::AnimatorUtils
