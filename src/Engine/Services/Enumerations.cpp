// The names of the services' answers, for log lines.

#include "Engine/Reflection/Describe.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/IReview.h"
#include "Engine/Services/Store/IStore.h"

namespace Fernhollow::Engine {

// Covers all four enumerators that ICrashReporter.h declares; one added there needs its own pair
// here.
DESCRIBE(DependencyStatus) {
    using enum DependencyStatus;
    type.Value("Available", Available)
        .Value("UnavailableDisabled", UnavailableDisabled)
        .Value("UnavailablePermission", UnavailablePermission)
        .Value("UnavailableOther", UnavailableOther);
}

DESCRIBE(ReviewError) {
    using enum ReviewError;
    type.Value("NoError", NoError)
        .Value("ErrorRequestingFlow", ErrorRequestingFlow)
        .Value("ErrorLaunchingFlow", ErrorLaunchingFlow);
}

// PurchaseFailureReason has a PurchasingUnavailable too, so `using enum` has to stay inside each
// body: at namespace scope the two would clash.
DESCRIBE(InitializationFailureReason) {
    using enum InitializationFailureReason;
    type.Value("PurchasingUnavailable", PurchasingUnavailable).Value("NoProductsAvailable", NoProductsAvailable);
}

// PurchasingUnavailable has the same text as in InitializationFailureReason, so the name alone
// does not tell which enumeration a value came from.
DESCRIBE(PurchaseFailureReason) {
    using enum PurchaseFailureReason;
    type.Value("PurchasingUnavailable", PurchasingUnavailable)
        .Value("ExistingPurchasePending", ExistingPurchasePending)
        .Value("ProductUnavailable", ProductUnavailable)
        .Value("UserCancelled", UserCancelled)
        .Value("Unknown", Unknown);
}

}  // namespace Fernhollow::Engine
