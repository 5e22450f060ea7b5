#pragma once

#include "Engine/Async/Task.h"

namespace Fernhollow::Engine {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

/// The answer to a request, good for one launch.
struct ReviewInfo {
    ReviewError error = ReviewError::NoError;
    int ticket = 0;
};

/// The store's own "rate this game" flow. Whether it shows anything is up to the store.
class IReview : public virtual Object {
public:
    virtual Task<ReviewInfo> RequestReviewFlow() = 0;
    virtual Task<ReviewError> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace Fernhollow::Engine
