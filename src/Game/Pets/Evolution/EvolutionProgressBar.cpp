/*
 * Shows progress and charges on the segments that the base bar builds, and turns a tap on a
 * segment into the number of charges it would spend.
 */
#include "Game/Pets/Evolution/EvolutionProgressBar.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Evolution/EvolutionProgressBarSegment.h"

namespace Fernhollow {

void EvolutionProgressBar::Init(int segmentCount) {
    AbstractEvolutionProgressBar::Init(segmentCount);
    for (int i = 0; i < segmentCount; ++i) SegmentAt(i).OnClick.Add(this, [this, i] { HandleOnClick(i); });
    SetCharges(0, false);
}

EvolutionProgressBarSegment& EvolutionProgressBar::SegmentAt(int index) const {
    return dynamic_cast<EvolutionProgressBarSegment&>(*Segments()[index]);
}

void EvolutionProgressBar::SetProgress(int progress, int charges, bool smooth) {
    // The charges go first, since for the reached segments SetUsed must have the last word on the
    // marks.
    SetCharges(charges, true);
    _progress = progress;
    for (int i = 0; i < std::min(progress, CountOf(Segments())); ++i) SegmentAt(i).SetUsed(smooth);
    Fill(progress, smooth);
}

void EvolutionProgressBar::SetCharges(int charges, bool smooth) {
    _charges = charges;
    for (int i = 0; i < CountOf(Segments()); ++i) {
        EvolutionProgressBarSegment& segment = SegmentAt(i);
        if (segment.Filled) {
            // Filled segments get their used marks at once, with no animation.
            segment.SetUsed();
        } else if (!segment.Charged) {
            segment.SetCharged(i < charges, smooth, 0);
        }
    }
}

void EvolutionProgressBar::HandleOnClick(int index) {
    // With a progress of 2 and 3 charges, a tap on index 3 spends 3 + 1 - 2 = 2; a tap on index 1
    // gives 0 and is ignored.
    const int spent = index + 1 - _progress;
    if (spent >= 1 && spent <= _charges) OnChargeClick(spent);
}

DESCRIBE(EvolutionProgressBar) {}

}  // namespace Fernhollow
