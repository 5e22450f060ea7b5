#pragma once

namespace Fernhollow::Usage {

/// The processor time used so far, which other programs on a busy machine disturb less than the time of day.
double ThreadMilliseconds();
double ProcessMilliseconds();

double ResidentMegabytes();
/// What has been allocated and not yet freed.
double HeapMegabytes();

}  // namespace Fernhollow::Usage
