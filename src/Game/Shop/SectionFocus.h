#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
class ScrollView;
}  // namespace Engine

class TweenAnimator;

/// How the shop screen and the shop window draw the eye to one of their sections.
namespace SectionFocus {

void Glide(ScrollView& view, const SceneObject& section);
/// Plays the animation on the section, unless it is still playing on another.
void Highlight(TweenAnimator& highlight, SceneObject& section);

}  // namespace SectionFocus

}  // namespace Fernhollow
