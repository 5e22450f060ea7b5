/*
 * Passes a HUD state or an interaction mask to the elements of one group, and calls back when the
 * slowest element has had time to finish. Init starts the contents first and only then shows the
 * basic elements.
 */
#include "Subsystem/UI/HUD/HUDGroup.h"

#include "Engine/Async/Wait.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/UI/HUD/HUDElement.h"
#include "Subsystem/UI/HUD/IHUDContent.h"

namespace Fernhollow {

void HUDGroup::Init() {
    for (const auto& [key, element] : elements) {
        for (IHUDContent* content : element->GetObject().GetComponents<IHUDContent>()) {
            Guarded([&] { content->Init(); });
        }
    }
    // A state that was set before Init is kept, since _hasState is then already true.
    if (!_hasState) SetState(HUDType::AllBasic, nullptr);
}

void HUDGroup::SetState(HUDType state, std::function<void()> callback) {
    _hasState = true;
    SetStateRoutine(state, std::move(callback));
}

void HUDGroup::SetInteractive(HUDType mask) {
    for (const auto& [key, element] : elements) element->SetInteractionState(Includes(mask, key));
}

// The parameters are taken by value because the coroutine still needs the callback after its wait,
// when the caller's own may be gone.
Task<> HUDGroup::SetStateRoutine(HUDType state, std::function<void()> callback) {
    float longest = 0;
    for (const auto& [key, element] : elements) {
        // The elements move at the same time, so the longest duration counts, not the sum: 0, 0.3
        // and 0.5 seconds make a wait of 0.5. If nothing moves, there is no wait.
        longest = std::max(longest, element->SetShowState(Includes(state, key)));
    }
    if (longest > 0) co_await Seconds(longest);
    if (callback) callback();
}

DESCRIBE(HUDGroup) {
    type.Field("elements", &HUDGroup::elements);
}

}  // namespace Fernhollow
