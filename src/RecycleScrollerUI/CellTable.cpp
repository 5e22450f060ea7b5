/*
 * Lays the cell lengths end to end as running sums, and finds cells and edges from those. For a
 * loop, Build first measures one copy, because that length decides how many more are needed, and
 * then records the middle copy. Wrapped uses that record to shift a position by exactly one copy
 * and its gap. An empty table answers 0.
 */
#include "RecycleScrollerUI/CellTable.h"

#include <algorithm>

#include "Engine/Object/Lists.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

void CellTable::Build(const std::vector<float>& itemLengths, const Metrics& metrics, bool looped) {
    _metrics = metrics;
    _isLooped = looped;
    _sizes.clear();
    _offsets.clear();
    AppendCopy(itemLengths);
    if (!looped) return;

    _loop.length = Length();
    const int extraCopies = ExtraCopies();
    // With 3 items that are 200 long in all and a view of 500, ExtraCopies gives 4. That makes 7
    // copies, and the middle one is cells 9 to 11.
    for (int i = 0; i < extraCopies + 2; ++i) AppendCopy(itemLengths);
    _loop.firstCell = CountOf(itemLengths) * (extraCopies / 2 + 1);
    _loop.lastCell = _loop.firstCell + CountOf(itemLengths) - 1;
    _loop.firstPosition = LeadingEdge(_loop.firstCell) + metrics.spacing * 0.5f;
    _loop.lastPosition = TrailingEdge(_loop.lastCell) - metrics.viewLength + metrics.spacing * 0.5f;
}

void CellTable::AppendCopy(const std::vector<float>& itemLengths) {
    for (const float length : itemLengths) {
        _sizes.push_back(length + (_sizes.empty() ? 0 : _metrics.spacing));
        _offsets.push_back(Length() + _sizes.back());
    }
}

/// As many as fill the view, rounded up to an even number so that there is a middle one.
int CellTable::ExtraCopies() const {
    if (_loop.length <= 0 || _loop.length >= _metrics.viewLength) return 0;
    const int copies = CeilToInt(_metrics.viewLength / _loop.length);
    return copies + copies % 2;
}

int CellTable::CellAt(float position) const {
    if (_offsets.empty()) return 0;
    const float padding = _metrics.leadingPadding;
    const float reach = position + (padding == 0 ? 0 : 1.00001f);
    const auto endsBefore = [=](float offset) { return offset + padding < reach; };
    // The last cell is left out of the search, so a position beyond the end falls to it.
    return static_cast<int>(std::partition_point(_offsets.begin(), _offsets.end() - 1, endsBefore) - _offsets.begin());
}

float CellTable::LeadingEdge(int cell) const {
    if (cell <= 0 || _offsets.empty()) return 0;
    return cell < Count() ? _offsets[cell - 1] + _metrics.spacing + _metrics.leadingPadding : PastTheEnd();
}

float CellTable::TrailingEdge(int cell) const {
    if (_offsets.empty()) return 0;
    return cell < Count() ? _offsets[std::max(cell, 0)] + _metrics.leadingPadding : PastTheEnd();
}

/// A cell that does not exist is placed where the last one begins.
float CellTable::PastTheEnd() const {
    return _offsets[std::max(Count() - 2, 0)];
}

float CellTable::Wrapped(float position) const {
    if (!_isLooped || _loop.length <= 0) return position;
    const float firstTrigger = _loop.firstPosition - _metrics.viewLength;
    const float lastTrigger = _loop.lastPosition + _metrics.viewLength;
    // With copies 1000 long, a gap of 10, a view of 300 and no padding, position 700 is 15 short
    // of the trigger at 715. It becomes 1715 - 15 + 10 = 1710, which is 1010 further on.
    if (position < firstTrigger) return _loop.lastPosition - (firstTrigger - position) + _metrics.spacing;
    if (position > lastTrigger) return position - lastTrigger + _loop.firstPosition - _metrics.spacing;
    return position;
}

}  // namespace Fernhollow
