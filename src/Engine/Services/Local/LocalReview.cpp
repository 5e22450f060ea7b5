#include "Engine/Services/Local/LocalReview.h"

#include "Engine/Object/Lists.h"
#include "Engine/Services/IReachability.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Services.h"

namespace Fernhollow::Engine {

Task<ReviewInfo> LocalReview::RequestReviewFlow() {
    co_await NextFrame();
    if (!Services::Get<IReachability>().IsReachable()) co_return {.error = ReviewError::ErrorRequestingFlow};
    _unusedTickets.push_back(++_issued);
    co_return {.ticket = _issued};
}

Task<ReviewError> LocalReview::LaunchReviewFlow(ReviewInfo info) {
    co_await NextFrame();
    if (!RemoveFirst(_unusedTickets, info.ticket)) co_return ReviewError::ErrorLaunchingFlow;
    ServiceFiles::Append("platform.jsonl", "review");
    co_return ReviewError::NoError;
}

}  // namespace Fernhollow::Engine
