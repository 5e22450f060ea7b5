/*
 * Makes debug tabs through the container and gives them timed updates. WhenStarted sets off two
 * endless loops, each of which updates first and then waits.
 */
#include "Subsystem/DebugWindow/BaseDebugTab.h"

#include "Engine/Async/Wait.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

BaseDebugTab& BaseDebugTab::Factory::Create(const BaseDebugTab& original, SceneObject& parent) {
    return Instantiate(original, &parent, _container);
}

void BaseDebugTab::WhenStarted() {
    Repeat(&BaseDebugTab::UpdateEveryHalfSecond, 0.5f);
    Repeat(&BaseDebugTab::UpdateEverySecond, 1);
}

// Polls every 500 ms, so the label can outlast the loading by about half a second.
Task<> BaseDebugTab::ShowLoadingUntil(Weak<Label> label, std::function<bool()> isLoaded) {
    label->SetText("Loading");
    while (!isLoaded()) co_await Milliseconds(500);
    label->GetObject().Destroy();
}

Task<> BaseDebugTab::Repeat(void (BaseDebugTab::*update)(), float seconds) {
    while (true) {
        Guarded([&] { (this->*update)(); });
        // The wait begins after the update has returned, so the update's own time adds to the
        // interval.
        co_await Seconds(seconds);
    }
}

DESCRIBE(BaseDebugTab) {}

}  // namespace Fernhollow
