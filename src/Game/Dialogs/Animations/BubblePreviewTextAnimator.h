#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Sequence.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// Makes the dots of a message that is being "typed" throb.
class BubblePreviewTextAnimator final : public Component {
public:
    /// The animation is made for the text that this has when first enabled.
    Weak<Label> Text;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _sequence.Rewind(); }
    void BuildSequence();

    Sequence _sequence;
};

}  // namespace Fernhollow
