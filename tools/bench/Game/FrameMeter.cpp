/*
 * Hooks the render phase and batches the scene there whenever its revision has moved, even outside
 * a recording, so that a recording does not start with changes left over from before. Record sets
 * the time and allocation marks and runs the action, during which the render handler stores the
 * cost of the frame that ends and sets the marks again.
 */
#include "tools/bench/Game/FrameMeter.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/System/Runtime.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Game/Usage.h"

namespace Fernhollow {

FrameMeter::FrameMeter() {
    Runtime::On(Phase::Render).Add(this, [this] { EndFrame(); });
}

void FrameMeter::Record(const std::function<void()>& action) {
    _isRecording = true;
    Restart();
    action();
    _isRecording = false;
}

double FrameMeter::Milliseconds(double share) const {
    std::vector<Frame> sorted = frames;
    std::ranges::sort(sorted, {}, &Frame::milliseconds);
    // Rounds the position down: of 200 sorted frames, a share of 0.99 gives 0.99 * 199 = 197.01,
    // so index 197. At least one frame must have been recorded.
    return sorted.at(static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))).milliseconds;
}

double FrameMeter::MostDrawCalls() const {
    return static_cast<double>(std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls);
}

void FrameMeter::EndFrame() {
    const bool isStale = std::exchange(_drawnRevision, SceneRevision::Current()) != SceneRevision::Current();
    const size_t drawCalls = isStale ? Renderer::Current().BuildBatches(ReferenceScreen).size() : 0;
    if (!_isRecording) return;
    frames.push_back({Usage::ThreadMilliseconds() - _startTime, AllocationCount() - _startAllocations, drawCalls});
    // Comes after the entry is stored, so that growth of the vector is not charged to the next
    // frame.
    Restart();
}

void FrameMeter::Restart() {
    _startAllocations = AllocationCount();
    _startTime = Usage::ThreadMilliseconds();
}

}  // namespace Fernhollow
