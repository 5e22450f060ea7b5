#include "Engine/Services/Services.h"

#include "Engine/Services/Local/LocalAnalytics.h"
#include "Engine/Services/Local/LocalAttribution.h"
#include "Engine/Services/Local/LocalCrashReporter.h"
#include "Engine/Services/Local/LocalGameServices.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Local/LocalReachability.h"
#include "Engine/Services/Local/LocalReview.h"
#include "Engine/Services/Local/LocalSocial.h"
#include "Engine/Services/Store/LocalStore.h"

namespace Fernhollow::Engine::Services {

template <>
Ref<IAnalytics> MakeLocal() {
    return New<LocalAnalytics>();
}

template <>
Ref<IAttribution> MakeLocal() {
    return New<LocalAttribution>();
}

template <>
Ref<ICrashReporter> MakeLocal() {
    return New<LocalCrashReporter>();
}

template <>
Ref<IGameServices> MakeLocal() {
    return New<LocalGameServices>();
}

template <>
Ref<INotifications> MakeLocal() {
    return New<LocalNotifications>();
}

template <>
Ref<IReachability> MakeLocal() {
    return New<LocalReachability>();
}

template <>
Ref<IReview> MakeLocal() {
    return New<LocalReview>();
}

template <>
Ref<ISocial> MakeLocal() {
    return New<LocalSocial>();
}

template <>
Ref<IStore> MakeLocal() {
    return New<LocalStore>();
}

}  // namespace Fernhollow::Engine::Services
