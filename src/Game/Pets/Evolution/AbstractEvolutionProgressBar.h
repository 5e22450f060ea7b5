#pragma once

#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class EvolutionSegment;

/// The base of the bars that have a segment for each evolution point.
class AbstractEvolutionProgressBar : public Component {
public:
    virtual void Init(int segmentCount);
    virtual void SetValue(int progress, bool smooth) = 0;
    void Clear();

    /// The last segment has filled.
    Event<> OnProgressFilled;

protected:
    const std::vector<Weak<EvolutionSegment>>& Segments() const { return _segments; }
    /// Each newly filled segment waits for the one before it.
    void Fill(int progress, bool smooth);

private:
    friend Description<AbstractEvolutionProgressBar>;

    void InvokeFilled() { OnProgressFilled(); }

    Ref<EvolutionSegment> _segmentTemplate;
    /// The bar's own object unless set.
    Weak<SceneObject> _segmentsRoot;
    std::vector<Weak<EvolutionSegment>> _segments;
};

/// A bar that only shows progress.
class PetStateEvolutionProgressBar final : public AbstractEvolutionProgressBar {
public:
    void SetValue(int progress, bool smooth) override { Fill(progress, smooth); }
};

}  // namespace Fernhollow
