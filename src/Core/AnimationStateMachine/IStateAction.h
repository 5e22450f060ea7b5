#pragma once

#include <optional>
#include <vector>

#include "Core/AnimationStateMachine/StateId.h"
#include "Engine/Animation/Timeline/Timeline.h"
#include "RangeUtils/PointRange.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

using SequenceRef = ReferencedAsset<Timeline>;

/// How one state is shown.
class IStateAction : public virtual Object {
public:
    /// The state that follows when the animation ends, or none.
    virtual StateId NextState() const = 0;
    virtual bool LoopAnimation() const = 0;
    /// May differ from one call to the next.
    virtual SequenceRef Animation() const = 0;
    /// Short sequences, a blink or a yawn, one of which interrupts the animation after each delay.
    virtual const std::vector<SequenceRef>& Inserts() const = 0;
    /// In seconds.
    virtual std::optional<PointRange<float>> InsertDelay() const = 0;
};

}  // namespace Fernhollow
