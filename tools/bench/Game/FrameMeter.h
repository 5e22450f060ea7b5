#pragma once

#include <functional>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Batches every frame of the running game that changed, as its window would, and notes what the frames cost.
class FrameMeter final : public virtual Object {
public:
    struct Frame {
        /// Thread time since the end of the frame before, so input is included.
        double milliseconds;
        size_t allocations;
        /// 0 when nothing had to be drawn.
        size_t drawCalls;
    };

    FrameMeter();

    /// Adds the frames that the action runs to `frames`.
    void Record(const std::function<void()>& action);

    /// The time that this share of the frames stays within: 0.5 is the median and 1 the worst.
    double Milliseconds(double share) const;
    double MostDrawCalls() const;

    std::vector<Frame> frames;

private:
    void EndFrame();
    void Restart();

    bool _isRecording = false;
    uint64_t _drawnRevision = 0;
    double _startTime = 0;
    size_t _startAllocations = 0;
};

}  // namespace Fernhollow
