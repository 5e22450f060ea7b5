#pragma once

#include "Engine/Services/IReview.h"

namespace Fernhollow::Engine {

/// Has no store page to show, so it notes each launch in platform.jsonl. A request fails while the device is offline.
class LocalReview final : public IReview {
public:
    Task<ReviewInfo> RequestReviewFlow() override;
    Task<ReviewError> LaunchReviewFlow(ReviewInfo info) override;

private:
    int _issued = 0;
    std::vector<int> _unusedTickets;
};

}  // namespace Fernhollow::Engine
