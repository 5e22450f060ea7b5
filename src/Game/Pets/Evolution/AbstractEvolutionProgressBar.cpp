/*
 * Builds a row of segments from a template and fills them up to a given progress. Init must come
 * before Fill, which only touches existing segments.
 */
#include "Game/Pets/Evolution/AbstractEvolutionProgressBar.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Pets/Evolution/EvolutionSegment.h"

namespace Fernhollow {

void AbstractEvolutionProgressBar::Init(int segmentCount) {
    Clear();
    SceneObject& root = _segmentsRoot ? *_segmentsRoot : GetObject();
    for (int i = 0; i < segmentCount; ++i) _segments.emplace_back(Instantiate(*_segmentTemplate, &root));
    // Only the last segment reports that the bar is full. An empty row has no segment to listen
    // to.
    if (!_segments.empty()) _segments.back()->OnProgressFilled.Add(this, &AbstractEvolutionProgressBar::InvokeFilled);
}

void AbstractEvolutionProgressBar::Clear() {
    for (EvolutionSegment* segment : std::exchange(_segments, {})) segment->GetObject().DestroyNow();
}

void AbstractEvolutionProgressBar::Fill(int progress, bool smooth) {
    float delay = 0;
    // Each call's result is the delay for the next segment, which chains the animations from first
    // to last.
    for (int i = 0; i < CountOf(_segments); ++i) delay = _segments[i]->SetFilled(i < progress, smooth, delay);
}

DESCRIBE(AbstractEvolutionProgressBar) {
    type.Field("_segmentTemplate", &AbstractEvolutionProgressBar::_segmentTemplate)
        .Field("_segmentsRoot", &AbstractEvolutionProgressBar::_segmentsRoot);
}

DESCRIBE(PetStateEvolutionProgressBar) {}

}  // namespace Fernhollow
