/*
 * Moves a scroll view to a section and plays a highlight animation on it.
 */
#include "Game/Shop/SectionFocus.h"

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"
#include "Subsystem/TweenAnimator/Nodes/RectAnimators.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void SectionFocus::Glide(ScrollView& view, const SceneObject& section) {
    constexpr float GlideSeconds = 0.15f;
    ScrollRectFocusExtensions::FocusOnItemRoutine(view, section, GlideSeconds);
}

void SectionFocus::Highlight(TweenAnimator& highlight, SceneObject& section) {
    // A call during playback is dropped, not queued, so the targets never change under a running
    // sequence.
    if (highlight.sequence.IsPlaying()) return;
    for (const auto& node : highlight.nodes) {
        if (auto* animator = Cast<RectTransformAnimator>(node)) animator->target = section;
    }
    // Rebuilt after the targets are set, so that the sequence acts on the new section.
    highlight.RebuildAndPlay();
}

}  // namespace Fernhollow
