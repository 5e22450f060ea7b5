#pragma once

#include <vector>

#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

class Motion;

/// Advances the playing tweens once a frame, in the order in which they began. It holds only those, so a paused tween
/// costs nothing and goes with its last handle.
class TweenRunner final : public virtual Object {
public:
    static TweenRunner& Current();

    TweenRunner();

    void Add(Motion& motion);
    void KillAllOf(const Object& target, bool complete);
    int PlayingCount() const;

private:
    void Advance();

    std::vector<Ref<Motion>> _motions;
};

}  // namespace Fernhollow::Engine
