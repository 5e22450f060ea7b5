/*
 * Ignores moves of up to 0.00001 units, measured from the last accepted place, so that slow drift
 * still adds up until it counts.
 */
#include "General/Tutorials/Overlay/TutorialTarget.h"

#include <cmath>

namespace Fernhollow {

bool TutorialTarget::CheckPosition() {
    constexpr float SmallestMove = 1e-5f;
    if (!_target || !_target->ActiveInHierarchy()) return false;
    const Vec2 move = _target->Position() - _position;
    if (std::hypot(move.x, move.y) <= SmallestMove) return false;
    _position = _target->Position();
    return true;
}

}  // namespace Fernhollow
