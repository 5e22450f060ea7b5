#pragma once

#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Game/PetWidgets/Status/PetStatusWidgetEvolutionSegment.h"

namespace Fernhollow::Engine {
class DiContainer;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;
class PoolsManager;

/// The status widget's bar of evolution points, from the last gift to the next.
class PetStatusWidgetEvolution final : public Component {
public:
    void Construct(DiContainer& container, PoolsManager& poolsManager);

    void Reinitialize(Pet& pet);
    /// Fills the segments that the pet has earned since.
    Sequence CreateProgressTweenSequence();

private:
    friend Description<PetStatusWidgetEvolution>;
    using Segment = PetStatusWidgetEvolutionSegment;

    int GetPreviousRewardPoints() const;
    int Progress() const;
    void InitSegments(int progress);

    Ref<Segment> evolutionSegmentTemplate;
    Weak<SceneObject> objectsRoot;
    float progressTweenDurationTime = 1;
    std::vector<Weak<Segment>> _evolutionSegments;
    Weak<IObjectsPool<Segment>> _evolutionSegmentsPool;
    Weak<DiContainer> _container;
    /// Keeps the evolution level's settings and record alive.
    Ref<Pet> _pet;
    int _lastRewardPoints = 0;
    Sequence _progressSequence;
};

}  // namespace Fernhollow
