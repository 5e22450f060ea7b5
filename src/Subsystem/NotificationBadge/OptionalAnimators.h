#pragma once

#include <functional>
#include <initializer_list>

#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

/// What badges and markers do with their animators, any of which a template may leave out.
namespace OptionalAnimators {

void Rebuild(std::initializer_list<TweenAnimator*> animators);
/// Jumps each to its end in turn, even one that has never played.
void Complete(std::initializer_list<TweenAnimator*> animators);
void Play(TweenAnimator* animator);
/// Plays the animator and then takes the step, once; without a built animator it takes the step at once.
void PlayThen(TweenAnimator* animator, const Object& owner, const std::function<void()>& step);

}  // namespace OptionalAnimators

}  // namespace Fernhollow
