/*
 * Draws the points between two rewards as a row of pooled segments, one for each point.
 * Reinitialize fixes the starting point and builds the row, and CreateProgressTweenSequence later
 * fills it up to the pet's newer points.
 */
#include "Game/PetWidgets/Status/PetStatusWidgetEvolution.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

void PetStatusWidgetEvolution::Construct(DiContainer& container, PoolsManager& poolsManager) {
    _container = container;
    _evolutionSegmentsPool = poolsManager.GetOrCreatePool(evolutionSegmentTemplate);
}

void PetStatusWidgetEvolution::Reinitialize(Pet& pet) {
    _progressSequence.Kill(true);
    _pet = pet;
    // Must be set before Progress and InitSegments, which both count from it. It then stays fixed,
    // so later progress is measured on the same row.
    _lastRewardPoints = GetPreviousRewardPoints();
    InitSegments(Progress());
}

int PetStatusWidgetEvolution::GetPreviousRewardPoints() const {
    const EvolutionRewardSettings* previous = _pet->Evolution().PrevReward();
    return previous ? previous->RequiredPoints : _pet->Evolution().MinRange();
}

int PetStatusWidgetEvolution::Progress() const {
    // Part points are dropped: with 12.7 points and a last reward at 10, the result is 2.
    return FloorToInt(_pet->Evolution().Points()) - _lastRewardPoints;
}

void PetStatusWidgetEvolution::InitSegments(int progress) {
    for (const auto& segment : std::exchange(_evolutionSegments, {})) _evolutionSegmentsPool->Free(*segment);

    const EvolutionRewardSettings* next = _pet->Evolution().NextReward();
    // A last reward at 10 and a next one at 15 give 5 segments. With no next reward the row is
    // empty.
    const int count = next ? next->RequiredPoints - _lastRewardPoints : 0;
    for (int i = 0; i < count; ++i) {
        Segment& segment = *_evolutionSegmentsPool->Lock();
        InjectTree(*_container, segment.GetObject());
        segment.GetObject().SetParent(objectsRoot, false);
        // A pooled segment may come back at another place among its siblings, so it is moved to
        // the end to keep the row in index order.
        segment.GetObject().SetAsLastSibling();
        _evolutionSegments.emplace_back(segment);
        segment.Reinitialize();
        segment.SetFilled(i < progress, false);
    }
}

Sequence PetStatusWidgetEvolution::CreateProgressTweenSequence() {
    _progressSequence.Kill(true);
    _progressSequence = Sequence::Create();
    if (!_pet) return _progressSequence;

    // Progress is read now, but the segments change only when the sequence starts. The interval
    // gives the sequence its length, as the segments run their own animations.
    _progressSequence.AppendInterval(progressTweenDurationTime).OnStart(this, [this, progress = Progress()] {
        for (int i = 0; i < CountOf(_evolutionSegments); ++i) _evolutionSegments[i]->SetFilled(i < progress, true);
    });
    return _progressSequence;
}

DESCRIBE(PetStatusWidgetEvolution) {
    type.Field("evolutionSegmentTemplate", &PetStatusWidgetEvolution::evolutionSegmentTemplate)
        .Field("objectsRoot", &PetStatusWidgetEvolution::objectsRoot)
        .Field("progressTweenDurationTime", &PetStatusWidgetEvolution::progressTweenDurationTime);
}

}  // namespace Fernhollow
