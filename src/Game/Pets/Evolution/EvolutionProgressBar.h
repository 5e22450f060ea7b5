#pragma once

#include "Game/Pets/Evolution/AbstractEvolutionProgressBar.h"

namespace Fernhollow {

class EvolutionProgressBarSegment;

/// A bar whose segments can hold charges.
class EvolutionProgressBar final : public AbstractEvolutionProgressBar {
public:
    void Init(int segmentCount) override;
    void SetValue(int progress, bool smooth) override { SetProgress(progress, 0, smooth); }
    void SetProgress(int progress, int charges, bool smooth);
    /// A segment that is charged stays so when the count drops.
    void SetCharges(int charges, bool smooth);

    /// With the number of charges that the tap spends.
    Event<int> OnChargeClick;

private:
    EvolutionProgressBarSegment& SegmentAt(int index) const;
    void HandleOnClick(int index);

    int _progress = 0;
    int _charges = 0;
};

}  // namespace Fernhollow
