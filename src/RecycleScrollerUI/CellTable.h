#pragma once

#include <vector>

namespace Fernhollow {

/// Where the cells of a `RecycleScroller` lie along its axis. Positions count from the container's leading edge.
///
/// A looped table holds the data an odd number of times. The scroller stays near the middle copy by jumping a whole
/// copy back or on, which nobody can see.
class CellTable {
public:
    struct Metrics {
        float spacing = 0;
        float leadingPadding = 0;
        float viewLength = 0;
    };

    /// The middle copy of a looped table.
    struct LoopGroup {
        int firstCell = 0;
        int lastCell = 0;
        float length = 0;
        /// The scroll positions that show its two ends.
        float firstPosition = 0;
        float lastPosition = 0;
    };

    void Build(const std::vector<float>& itemLengths, const Metrics& metrics, bool looped);

    int Count() const { return static_cast<int>(_offsets.size()); }
    bool IsLooped() const { return _isLooped; }
    /// As of the latest looped build.
    const LoopGroup& Loop() const { return _loop; }

    /// All the cells with the gaps between them, and the parts of that on either side of one cell.
    float Length() const { return _offsets.empty() ? 0 : _offsets.back(); }
    float LengthBefore(int cell) const { return cell > 0 ? _offsets.at(cell - 1) : 0; }
    float LengthAfter(int cell) const { return Length() - _offsets.at(cell); }
    /// Without the gap in front of it.
    float CellLength(int cell) const { return _sizes.at(cell) - (cell > 0 ? _metrics.spacing : 0); }

    /// The first cell whose trailing edge reaches the position; beyond the end, the last.
    int CellAt(float position) const;
    float LeadingEdge(int cell) const;
    float TrailingEdge(int cell) const;

    /// The position itself, or the same view one copy nearer the middle once it is a whole view outside the loop group.
    float Wrapped(float position) const;

private:
    void AppendCopy(const std::vector<float>& itemLengths);
    int ExtraCopies() const;
    float PastTheEnd() const;

    Metrics _metrics;
    /// Every entry but the first includes the gap in front of its cell.
    std::vector<float> _sizes;
    /// The running sums of the sizes.
    std::vector<float> _offsets;
    LoopGroup _loop;
    bool _isLooped = false;
};

}  // namespace Fernhollow
